/*
 * Translates SDL events into focus flags and Back presses on the frame's input. A true result
 * tells the caller the event is used up, so Escape never reaches the ordinary key handling.
 */
#include "app/SystemEvents.hpp"

namespace starhop {

bool readSystemEvent(const SDL_Event& event, InputFrame& input) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            input.focusLost = true;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            input.focusGained = true;
            return true;
        default:
            return false;
        }
    // Phones say this before the game stops getting frames, so the pause must be decided now.
    case SDL_APP_WILLENTERBACKGROUND:
    // Both background events set the same flag, so getting the pair in one frame changes nothing
    // more.
    case SDL_APP_DIDENTERBACKGROUND:
        input.focusLost = true;
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        input.focusGained = true;
        return true;
    case SDL_KEYDOWN:
        if (event.key.repeat) return false;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
            // Counted, not flagged, so two presses within one frame both register.
            ++input.backPresses;
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace starhop
