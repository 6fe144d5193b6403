#pragma once
// A recorded run's controls, one action per line: "FRAME CONTROL [VALUE]", '#' starts a comment.
//   120 joystick 1        the joystick's horizontal value from frame 120 on
//   130 jump              press the jump button once
//   200 slide             press the slide button once
//   300 click ButtonName  click the button of the object with that name
//   310 slider Name 0.25  set that slider's value
#include "platform/core/Input.hpp"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace starhop {

class InputScript {
public:
    // Throws std::runtime_error "LINE: problem" for a malformed line.
    static InputScript parse(const std::string& text);

    // The input of one frame (frames count from 1); the joystick value carries over.
    InputFrame frame(long frameNumber);

private:
    struct Action {
        std::string control;
        std::string name;
        float value = 0.0f;
    };
    std::multimap<long, Action> actions_;
    float axis_ = 0.0f;
};

} // namespace starhop
