/*
 * Files a joining component into the per-frame lists it belongs in, and takes a set of leaving
 * components out of all of them. The step flags choose the tick and update lists, while the
 * component's kind chooses the script, interface and camera lists.
 */
#include "platform/core/FrameLists.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/ui/UiElement.hpp"

namespace starhop {

void FrameLists::add(FrameKey key, Component& component) {
    const unsigned steps = component.frameSteps();
    if (steps & frame_steps::kFrameTick) frameTick.insert(key, &component);
    if (Behaviour* script = component.asBehaviour()) {
        behaviours.insert(key, script);
        if (steps & frame_steps::kFixedUpdate) fixedUpdate.insert(key, script);
        if (steps & frame_steps::kUpdate) update.insert(key, script);
    }
    // Which kind of picture a component is does not change, so it is asked once, here.
    if (auto* element = dynamic_cast<UiElement*>(&component)) ui.insert(key, element);
    if (auto* camera = dynamic_cast<Camera*>(&component)) cameras.insert(key, camera);
}

void FrameLists::removeAll(const std::unordered_set<const Component*>& leaving) {
    behaviours.eraseAll(leaving);
    fixedUpdate.eraseAll(leaving);
    update.eraseAll(leaving);
    // add does not fill this list, but a script may leave before it has started, and its entry
    // would keep a dangling pointer.
    waitingToStart.eraseAll(leaving);
    frameTick.eraseAll(leaving);
    ui.eraseAll(leaving);
    cameras.eraseAll(leaving);
}

} // namespace starhop
