#pragma once
// Which on-screen button a key or a game controller button presses.
#include "game/player/ControlButtons.hpp"

#include <SDL.h>

namespace starhop {

// nullptr when the key or controller button presses none.
const ControlButton* buttonForKey(SDL_Keycode key);
const ControlButton* buttonForControllerButton(Uint8 controllerButton);

} // namespace starhop
