/*
 * Decides from SDL's platform name whether the program may close itself: listed names refuse, any
 * other name allows.
 */
#include "platform/core/DevicePlatform.hpp"

#include <SDL.h>
#include <cstring>
#include <initializer_list>

namespace starhop {

bool applicationCanQuitItself() {
    const char* platform = SDL_GetPlatform();
    for (const char* handheld : {"Android", "iOS", "Emscripten"})
        if (std::strcmp(platform, handheld) == 0) return false;
    return true;
}

} // namespace starhop
