/*
 * Turns presses and releases into clicks; each click is counted, logged, then passed to the
 * scene's calls and the scripts' listeners.
 */
#include "platform/core/ui/Button.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/EventLog.hpp"
#include "platform/core/World.hpp"

namespace starhop {

void Button::addListener(const Component& owner, std::function<void()> listener) {
    // Stores the owner's id, not a pointer, so click can ask whether it still exists.
    listeners_.push_back({owner.gameObject().id(), std::move(listener)});
}

void Button::click() {
    ++clickCount_;
    if (World* world = World::currentOrNull())
        world->events().add(world->frameCount(), "click", {{"name", gameObject().name()}});
    // A call or listener may add listeners or destroy objects; walk copies of the lists as they were.
    std::vector<ButtonCall> calls = onClick;
    for (const auto& call : calls) invoke(call);
    std::vector<Listener> now = listeners_;
    // Looked up right before each call, since an earlier one may have destroyed the owner.
    for (auto& listener : now)
        if (live_objects::find(listener.owner)) listener.call();
}

void Button::pointerDown(float, float, draw::ScreenSize) {
    pressed_ = true;
    if (clickOnPress) click();
}

void Button::pointerUp(float x, float y, draw::ScreenSize screen) {
    bool inside = rect(screen).contains(x, y);
    // Cleared before click, so listeners find the button released.
    pressed_ = false;
    if (!clickOnPress && inside && interactable) click();
}

} // namespace starhop
