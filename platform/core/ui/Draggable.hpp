#pragma once
// A screen element a finger or the mouse can pick up and move: its rectangle follows the pointer
// that holds it, keeping the spot where it was picked up under the pointer. It draws nothing itself
// (an Image beside it shows it); whoever placed it reads where it was left.
#include "platform/core/ui/UiElement.hpp"

namespace starhop {

class Draggable : public UiElement {
public:
    void appendUi(UiContext&) const override {}
    bool takesPointer() const override { return true; }
    void pointerDown(float x, float y, draw::ScreenSize screen) override;
    void pointerMove(float x, float y, draw::ScreenSize screen) override;
    void pointerUp(float x, float y, draw::ScreenSize screen) override;

    bool held() const { return held_; }
    // Presses so far; a change says the element was picked up.
    long presses() const { return presses_; }

private:
    bool held_ = false;
    long presses_ = 0;
    float lastX_ = 0.0f, lastY_ = 0.0f;
};

} // namespace starhop
