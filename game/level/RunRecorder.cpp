/*
 * Turns a played run into a text script of input events. Each call of frame appends that frame's
 * events to a buffer, text puts a header with the frame time, frame count and seed before them,
 * and save writes the result to disk. frame must be called once per played frame and in order,
 * because the running count alone ties an event to its moment.
 */
#include "game/level/RunRecorder.hpp"

#include "game/player/ControlButtons.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace starhop {

namespace {
// Enough digits to read back the very same float or double.
std::string exact(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

std::string exact(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}
} // namespace

RunRecorder::RunRecorder(std::string scene, double frameTime, uint32_t seed, double startClock)
    : scene_(std::move(scene)), frameTime_(frameTime), seed_(seed), startClock_(startClock) {}

void RunRecorder::frame(const InputFrame& fed, const PointerControls& pointers) {
    // Counted before use, so the first frame is number 1 and the last matches the "frames" line.
    const long n = ++frames_;
    // The joystick a finger holds wins over the keys and the controller, as the character sees it.
    float axis = pointers.joystick.value_or(std::clamp(fed.axis, -1.0f, 1.0f));
    // Only a change is written: an axis held at 1 from frame 10 to 60 gives the single line "10
    // joystick 1".
    if (axis != axis_) lines_ << n << " joystick " << exact(axis) << "\n";
    axis_ = axis;
    for (const std::string& tag : fed.controlPresses)
        if (const ControlButton* button = controlButtonTagged(tag)) lines_ << n << " " << button->word << "\n";
    for (const std::string& name : pointers.clicks) {
        warnIfUnreadable(name);
        lines_ << n << " click " << name << "\n";
    }
    for (const auto& [name, value] : pointers.sliderValues) {
        warnIfUnreadable(name);
        lines_ << n << " slider " << name << " " << exact(value) << "\n";
    }
}

void RunRecorder::warnIfUnreadable(const std::string& name) {
    // One warning per recorder; the event's line is written even so.
    if (warned_ || (!name.empty() && name.find_first_of(" \t\r\n#") == std::string::npos)) return;
    warned_ = true;
    std::fprintf(stderr,
                 "starhop: the control \"%s\" has no one-word name, so the recorded run cannot replay it\n",
                 name.c_str());
}

std::string RunRecorder::text() const {
    std::ostringstream out;
    out << "# Played in the window and recorded; replay it with\n"
        << "#   starhop --headless --scene " << scene_ << " --input THIS_FILE\n"
        << "dt " << exact(frameTime_) << "\n"
        << "frames " << frames_ << "\n"
        << "seed " << seed_ << "\n";
    if (startClock_ > 0.0) out << "clock " << exact(startClock_) << "\n";
    out << lines_.str();
    return out.str();
}

bool RunRecorder::save(const std::string& path) const {
    // Written beside its place and moved there, so a full disk leaves no half a run behind.
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text();
        // Flushed before the test, so a write that fails only when the buffer empties still counts
        // as a failure and is not moved into place.
        out.flush();
        if (!out) {
            std::fprintf(stderr, "starhop: cannot write the recorded run to %s\n", part.c_str());
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return false;
        }
    }
    // The block above has closed the stream, so the file is complete before it takes its final
    // name.
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) {
        std::fprintf(stderr, "starhop: cannot put the recorded run at %s: %s\n", path.c_str(),
                     error.message().c_str());
        std::filesystem::remove(part, error);
        return false;
    }
    return true;
}

} // namespace starhop
