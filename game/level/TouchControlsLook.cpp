#include "game/level/TouchControlsLook.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/core/ui/Canvas.hpp"

namespace starhop {

// Hidden controls still take a finger: the touch that brings them back also presses them.
void TouchControlsLook::update() {
    if (Canvas* canvas = gameObject().getComponent<Canvas>())
        canvas->alpha = World::current().keysInUse() ? 0.0f : shownAlpha;
}

} // namespace starhop
