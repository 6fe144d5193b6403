#pragma once
// A screen button with click listeners. A listener belongs to an object; once that object is gone
// its listener is skipped, so a button that outlives the scripts that hooked it stays safe.
#include "platform/core/Handle.hpp"
#include "platform/core/ui/ButtonCall.hpp"
#include "platform/core/ui/UiElement.hpp"

#include <functional>
#include <vector>

namespace starhop {

class Button : public UiElement {
public:
    bool interactable = true;
    // Game controls act on the press, menu buttons on the release inside them.
    bool clickOnPress = false;
    // Calls set in the scene, made before the listeners that scripts add.
    std::vector<ButtonCall> onClick;

    void addListener(const Component& owner, std::function<void()> listener);
    // Makes the scene's calls, then calls every listener whose owner still exists, in the order they
    // were added.
    void click();
    bool pressed() const { return pressed_; }
    // Clicks so far, however they came.
    long clickCount() const { return clickCount_; }
    std::size_t listenerCount() const { return listeners_.size(); }

    void appendUi(UiContext&) const override {}
    bool takesPointer() const override { return interactable; }
    void pointerDown(float x, float y, draw::ScreenSize screen) override;
    void pointerUp(float x, float y, draw::ScreenSize screen) override;

private:
    struct Listener {
        ObjectId owner;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    bool pressed_ = false;
    long clickCount_ = 0;
};

} // namespace starhop
