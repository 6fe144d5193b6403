// libFuzzer target: any bytes as a recorded run's controls. Parsing either refuses the text with a
// line number (std::runtime_error) or gives a script whose frames can all be asked for.
#include "app/InputScript.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {
// Frames asked for after a good parse, around where the controls of short inputs fall.
constexpr long kFramesAsked = 64;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        starhop::InputScript script = starhop::InputScript::parse(text);
        for (long frame = 1; frame <= kFramesAsked; ++frame)
            script.frame(frame);
        script.timeControlsBy(1.0 / 144.0);
        if (auto frames = script.frames()) script.frame(*frames);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
