/*
 * Looks up the on-screen button that a key or a controller button stands for. Both tables point at
 * the same two button objects, so a jump from the keyboard and one from the controller come back
 * as the same pointer.
 */
#include "app/ControlKeys.hpp"

#include <array>
#include <utility>

namespace starhop {

namespace {
// Space, Z, Up or W jump; Down, X or S slide: both hands fit on either side of the keyboard.
constexpr std::array<std::pair<SDL_Keycode, const ControlButton*>, 7> kKeys{{{SDLK_SPACE, &kJumpButton},
                                                                             {SDLK_z, &kJumpButton},
                                                                             {SDLK_UP, &kJumpButton},
                                                                             {SDLK_w, &kJumpButton},
                                                                             {SDLK_DOWN, &kSlideButton},
                                                                             {SDLK_x, &kSlideButton},
                                                                             {SDLK_s, &kSlideButton}}};
constexpr std::array<std::pair<Uint8, const ControlButton*>, 2> kControllerButtons{
    {{SDL_CONTROLLER_BUTTON_A, &kJumpButton}, {SDL_CONTROLLER_BUTTON_B, &kSlideButton}}};
} // namespace

// Keycodes follow the keyboard layout: SDLK_z is the key that types z, wherever it sits.
const ControlButton* buttonForKey(SDL_Keycode key) {
    for (const auto& [bound, button] : kKeys)
        if (bound == key) return button;
    // An ordinary result, not an error: callers must test for it before they use the button.
    return nullptr;
}

const ControlButton* buttonForControllerButton(Uint8 controllerButton) {
    for (const auto& [bound, button] : kControllerButtons)
        if (bound == controllerButton) return button;
    return nullptr;
}

} // namespace starhop
