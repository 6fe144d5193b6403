#pragma once
// A recorded run's controls, one action per line: "FRAME CONTROL [VALUE]", '#' starts a comment.
//   120 joystick 1        the joystick's horizontal value from frame 120 on
//   130 jump              press the jump button once
//   200 slide             press the slide button once
//   300 click ButtonName  click the button of the object with that name
//   310 slider Name 0.25  set that slider's value
//   400 seed 7            the scenes loaded from here on draw as those of a run with seed 7 (the
//                         first of them as its first scene), so recorded runs strung one after
//                         another each meet their own draws
//   @1.25 jump            the same controls at a moment of the run, in seconds: on the first frame
//                         whose end reaches it (frame N ends at N x the frame time)
// and three settings of the run, each at most once:
//   dt 0.016666666666666666   the frame time the run was recorded with
//   frames 2400               how many frames it lasted
//   seed 7                    the seed of its random draws
#include "platform/core/Input.hpp"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace starhop {

class InputScript {
public:
    // Throws std::runtime_error "line N: problem" for a malformed line.
    static InputScript parse(const std::string& text);

    // The "dt" and "frames" lines, when the file has them.
    std::optional<double> frameTime() const { return frameTime_; }
    std::optional<long> frames() const { return frames_; }
    std::optional<long> seed() const { return seed_; }
    // The "clock" line: the game clock before the run's first frame.
    std::optional<double> startClock() const { return startClock_; }

    // Places the timed controls on the frames of a run with this frame time. parse() places them
    // with the file's own frame time, or 1/60 s.
    void timeControlsBy(double frameTime);

    // The input of one frame (frames count from 1); the joystick value carries over.
    InputFrame frame(long frameNumber);

private:
    struct Action {
        std::string control;
        std::string name;
        float value = 0.0f;
        long seed = 0;
    };
    struct TimedAction {
        double seconds;
        Action action;
    };
    std::multimap<long, Action> framed_;
    std::vector<TimedAction> timed_;
    std::multimap<long, Action> actions_; // both kinds, by frame
    std::optional<double> frameTime_;
    std::optional<long> frames_;
    std::optional<long> seed_;
    std::optional<double> startClock_;
    float axis_ = 0.0f;
};

} // namespace starhop
