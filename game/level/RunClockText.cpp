#include "game/level/RunClockText.hpp"

#include <cmath>
#include <cstdio>

namespace starhop {

RunClockReading readRunClock(float contagem) {
    return {int(contagem) % 60, std::fmod(contagem * 1000.0f, 1000.0f)};
}

std::string runClockText(RunClockReading reading, bool bossScene) {
    if (bossScene) return "---------";
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%03ld", reading.wholeSeconds, std::lround(reading.milliseconds));
    return text;
}

} // namespace starhop
