#pragma once
// What fingers and the mouse did to the screen controls in one frame, in the terms a recorded run
// replays: buttons clicked and sliders set, by their object's name, and the value of a joystick a
// pointer holds.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace starhop {

struct PointerControls {
    std::vector<std::string> clicks;
    std::vector<std::pair<std::string, float>> sliderValues; // the last value each slider was set to
    std::optional<float> joystick;                           // while a pointer holds a joystick
};

} // namespace starhop
