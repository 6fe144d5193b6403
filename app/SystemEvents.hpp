#pragma once
// The system's own signals that a game must answer: the player left the window or the phone sent
// the game to the background (the level pauses), came back, or pressed Back (Escape on a desktop).
#include "platform/core/Input.hpp"

#include <SDL.h>

namespace starhop {

// Adds what the event means to the frame's input; false when the event is none of these.
bool readSystemEvent(const SDL_Event& event, InputFrame& input);

} // namespace starhop
