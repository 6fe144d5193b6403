#include "app/InputScript.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace starhop {

namespace {
[[noreturn]] void refuse(int line, const std::string& problem) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + problem);
}

float number(const std::string& text, int line) {
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(v)) refuse(line, "\"" + text + "\" is not a number");
    return v;
}
} // namespace

InputScript InputScript::parse(const std::string& text) {
    InputScript script;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        char* end = nullptr;
        long frame = std::strtol(w[0].c_str(), &end, 10);
        if (*end != '\0' || frame < 1) refuse(lineNumber, "a line starts with a frame number from 1 on");
        if (w.size() < 2) refuse(lineNumber, "missing the control after the frame number");
        Action a;
        a.control = w[1];
        if (a.control == "joystick") {
            if (w.size() != 3) refuse(lineNumber, "joystick takes one value from -1 to 1");
            a.value = number(w[2], lineNumber);
            if (a.value < -1.0f || a.value > 1.0f) refuse(lineNumber, "joystick takes one value from -1 to 1");
        } else if (a.control == "jump" || a.control == "slide") {
            if (w.size() != 2) refuse(lineNumber, a.control + " takes no value");
        } else if (a.control == "click") {
            if (w.size() != 3) refuse(lineNumber, "click takes the name of an object");
            a.name = w[2];
        } else if (a.control == "slider") {
            if (w.size() != 4) refuse(lineNumber, "slider takes the name of an object and a value");
            a.name = w[2];
            a.value = number(w[3], lineNumber);
        } else {
            refuse(lineNumber, "unknown control \"" + a.control + "\" (joystick, jump, slide, click, slider)");
        }
        script.actions_.emplace(frame, a);
    }
    return script;
}

InputFrame InputScript::frame(long frameNumber) {
    InputFrame input;
    auto [from, to] = actions_.equal_range(frameNumber);
    for (auto it = from; it != to; ++it) {
        const Action& a = it->second;
        if (a.control == "joystick") axis_ = a.value;
        else if (a.control == "jump") ++input.jumpPresses;
        else if (a.control == "slide") ++input.slidePresses;
        else if (a.control == "click") input.clicks.push_back(a.name);
        else if (a.control == "slider") input.sliderValues.emplace_back(a.name, a.value);
    }
    input.axis = axis_;
    return input;
}

} // namespace starhop
