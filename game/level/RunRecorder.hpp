#pragma once
// Writes down the controls a window game receives, frame by frame, as an input file the headless
// runner replays to the same end: the keys' and controller's jump and slide presses as the app hands
// them to the world, and what fingers and the mouse did to the screen controls (the joystick's
// value, buttons clicked and sliders set by name). The run must use a fixed frame time, which the
// file keeps in its "dt" line, with its length in "frames", the seed of its random draws in "seed" and,
// for a run that did not start with the game, the game clock at its start in "clock".
#include "platform/core/Input.hpp"
#include "platform/core/PointerControls.hpp"

#include <cstdint>
#include <sstream>
#include <string>

namespace starhop {

class RunRecorder {
public:
    RunRecorder(std::string scene, double frameTime, uint32_t seed, double startClock = 0.0);

    // After each frame: the input the app fed in, and what the pointers did with it.
    void frame(const InputFrame& fed, const PointerControls& pointers);
    // The input file so far.
    std::string text() const;
    // Writes the input file (whole, or not at all); false with the reason on stderr.
    bool save(const std::string& path) const;

private:
    // Input files name controls by one word; a name with a space or '#' is lost on the way back.
    void warnIfUnreadable(const std::string& name);

    std::string scene_;
    double frameTime_;
    uint32_t seed_;
    double startClock_;
    long frames_ = 0;
    float axis_ = 0.0f; // as the runner starts: joystick centred
    std::ostringstream lines_;
    bool warned_ = false;
};

} // namespace starhop
