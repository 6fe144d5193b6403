/*
 * Turns the text of an input file into the controls of each frame. parse throws on a malformed
 * line and files each action by frame number or by seconds; timeControlsBy then merges both kinds
 * into actions_, the one map that frame reads. A run with another frame time calls timeControlsBy
 * again before its first frame. Frames are to be asked for in ascending order, because the
 * joystick value lives in axis_ between calls.
 */
#include "app/InputScript.hpp"

#include "app/NumberText.hpp"
#include "app/RunLimits.hpp"
#include "game/player/ControlButtons.hpp"

#include <cfloat>
#include <cmath>
#include <sstream>

namespace starhop {

namespace {
// Never returns, so code after a failed check may use the checked value without testing it again.
[[noreturn]] void refuse(long line, const std::string& problem) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + problem);
}

// The limit comes before the cast because a double beyond the range of float, such as 1e39, has no
// defined conversion.
float number(const std::string& text, long line) {
    auto v = decimalNumber(text);
    if (!v || std::fabs(*v) > FLT_MAX) refuse(line, "\"" + text + "\" is not a number");
    return float(*v);
}

// The line a byte of the text is on, counted from 1.
long lineOf(const std::string& text, std::size_t at) {
    long line = 1;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n') ++line;
    return line;
}

// out also records whether the setting was seen, which is how a second line is noticed. w must
// hold two words.
void readWhole(const std::vector<std::string>& w, long line, long most, std::optional<long>& out) {
    if (out) refuse(line, "a second " + w[0] + " line");
    out = wholeNumber(w[1], most);
    if (!out) refuse(line, w[0] + " takes a whole number from 0 to " + std::to_string(most));
}

void readSetting(const std::vector<std::string>& w, long line, std::optional<double>& frameTime,
                 std::optional<long>& frames, std::optional<long>& seed, std::optional<double>& startClock) {
    // Checked first, since each branch below reads w[1].
    if (w.size() != 2) refuse(line, w[0] + " takes one value");
    if (w[0] == "clock") {
        if (startClock) refuse(line, "a second clock line");
        auto v = decimalNumber(w[1]);
        if (!v || *v < 0.0 || *v > kLatestStartClock)
            refuse(line, "clock takes the game clock in seconds, from 0 to " +
                             std::to_string(long(kLatestStartClock)));
        startClock = *v;
    } else if (w[0] == "dt") {
        if (frameTime) refuse(line, "a second dt line");
        auto v = decimalNumber(w[1]);
        if (!v || *v < kShortestFrameTime || *v > kLongestFrameTime)
            refuse(line, "dt takes a frame time in seconds, from 0.0001 to 1");
        frameTime = *v;
    } else if (w[0] == "frames") {
        readWhole(w, line, kMostFrames, frames);
    } else {
        // parse sends only four words here, so what is left is seed.
        readWhole(w, line, kLargestSeed, seed);
    }
}
} // namespace

InputScript InputScript::parse(const std::string& text) {
    // Text after a NUL would be cut off by every C string the words pass through.
    if (auto nul = text.find('\0'); nul != std::string::npos)
        refuse(lineOf(text, nul), "a NUL byte: an input file is plain text");
    InputScript script;
    std::istringstream lines(text);
    std::string raw;
    long lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        // A '#' cuts the line wherever it stands, even inside a word: "jump#now" reads as "jump".
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        // Words split at white space, so an object name with a space in it cannot be written:
        // "click Big Button" has four words and is refused.
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty()) continue;
        // As the first word, seed sets the whole run's seed; after a frame or a moment it is a
        // control.
        if (w[0] == "dt" || w[0] == "frames" || w[0] == "seed" || w[0] == "clock") {
            readSetting(w, lineNumber, script.frameTime_, script.frames_, script.seed_, script.startClock_);
            continue;
        }
        std::optional<long> frame;
        std::optional<double> seconds;
        if (w[0].front() == '@') {
            seconds = decimalNumber(std::string_view(w[0]).substr(1));
            if (!seconds || *seconds < 0.0 || *seconds > kLatestControlSeconds)
                refuse(lineNumber,
                       "a moment is @ and seconds from 0 to " + std::to_string(long(kLatestControlSeconds)));
        } else {
            // wholeNumber lets 0 through, but frames count from 1, hence the second test.
            frame = wholeNumber(w[0], kMostFrames);
            if (!frame || *frame < 1)
                refuse(lineNumber, "a line starts with a frame number from 1 to " +
                                       std::to_string(kMostFrames) + ", @SECONDS, dt, frames, seed or clock");
        }
        if (w.size() < 2) refuse(lineNumber, "missing the control after the frame number");
        Action a;
        a.control = w[1];
        if (a.control == "joystick") {
            if (w.size() != 3) refuse(lineNumber, "joystick takes one value from -1 to 1");
            a.value = number(w[2], lineNumber);
            if (a.value < -1.0f || a.value > 1.0f)
                refuse(lineNumber, "joystick takes one value from -1 to 1");
        } else if (controlButtonNamed(a.control)) {
            if (w.size() != 2) refuse(lineNumber, a.control + " takes no value");
        } else if (a.control == "click") {
            if (w.size() != 3) refuse(lineNumber, "click takes the name of an object");
            a.name = w[2];
        } else if (a.control == "slider") {
            if (w.size() != 4) refuse(lineNumber, "slider takes the name of an object and a value");
            a.name = w[2];
            a.value = number(w[3], lineNumber);
        } else if (a.control == "seed") {
            // A wrong number of words gives an empty seed too, so both mistakes share one message.
            auto seed = w.size() == 3 ? wholeNumber(w[2], kLargestSeed) : std::nullopt;
            if (!seed)
                refuse(lineNumber, "seed takes a whole number from 0 to " + std::to_string(kLargestSeed));
            a.seed = *seed;
        } else {
            // Button names are looked up by controlButtonNamed, but this message spells them out
            // and has to be kept in step by hand.
            refuse(lineNumber,
                   "unknown control \"" + a.control + "\" (joystick, jump, slide, click, slider, seed)");
        }
        // Exactly one of frame and seconds is set by now.
        if (frame)
            script.framed_.emplace(*frame, a);
        else
            script.timed_.push_back({*seconds, a});
    }
    // Done after the last line because a dt line may come after the timed controls it affects.
    script.timeControlsBy(script.frameTime_.value_or(kDefaultFrameTime));
    return script;
}

// frameTime must be above zero. At 1/60 s, @1.25 falls on frame 75 and @1.26 (75.6) on frame 76,
// while @0 is raised to frame 1.
void InputScript::timeControlsBy(double frameTime) {
    // Starting over from framed_ keeps a second call from adding the timed controls twice.
    actions_ = framed_;
    for (const TimedAction& t : timed_) {
        // The tolerance keeps a moment that is a whole number of frames (1.25 s at 1/60 s) on its
        // own frame despite the rounding of the division.
        double frame = std::max(1.0, std::ceil(t.seconds / frameTime - 1e-6));
        // A short frame time can push a moment past kMostFrames; that control is dropped without
        // an error. The test is made on the double, before the cast to long.
        if (frame <= double(kMostFrames)) actions_.emplace(long(frame), t.action);
    }
}

InputFrame InputScript::frame(long frameNumber) {
    InputFrame input;
    auto [from, to] = actions_.equal_range(frameNumber);
    // Equal keys keep their order of insertion: controls given by frame number come first, then
    // timed ones, each in file order. Of two joystick values on one frame, the later wins.
    for (auto it = from; it != to; ++it) {
        const Action& a = it->second;
        if (a.control == "joystick")
            axis_ = a.value;
        else if (const ControlButton* button = controlButtonNamed(a.control))
            input.controlPresses.push_back(button->tag);
        else if (a.control == "click")
            input.clicks.push_back(a.name);
        else if (a.control == "slider")
            input.sliderValues.emplace_back(a.name, a.value);
        else if (a.control == "seed")
            input.drawSeed = uint32_t(a.seed);
    }
    // Set outside the loop so that frames without actions get it too: after "120 joystick 1",
    // frame 121 still reads 1.
    input.axis = axis_;
    return input;
}

} // namespace starhop
