#pragma once
// The character's on-screen controls as scenes tag them, and the two buttons by the words input files
// use for them. Keys, a game controller and recorded runs press the buttons through these tags, so a
// press from any of them is a press of the same button the player's thumb would hit.
#include <array>
#include <string>

namespace starhop {

inline constexpr const char* kJoystickTag = "Joystick";

struct ControlButton {
    const char* word; // in input files: "100 jump"
    const char* tag;  // on the button's object in scenes
};

inline constexpr ControlButton kJumpButton{"jump", "ButtonJump"};
inline constexpr ControlButton kSlideButton{"slide", "ButtonSlide"};
inline constexpr std::array<ControlButton, 2> kControlButtons{kJumpButton, kSlideButton};

// nullptr when no button goes by that word or tag.
inline const ControlButton* controlButtonNamed(const std::string& word) {
    for (const ControlButton& button : kControlButtons)
        if (word == button.word) return &button;
    return nullptr;
}
inline const ControlButton* controlButtonTagged(const std::string& tag) {
    for (const ControlButton& button : kControlButtons)
        if (tag == button.tag) return &button;
    return nullptr;
}

} // namespace starhop
