#include "game/level/RunClockText.hpp"

#include <cmath>
#include <cstdio>

namespace starhop {

RunClockReading readRunClock(float contagem) {
    return {int(contagem) % 60, std::fmod(contagem * 1000.0f, 1000.0f)};
}

std::string runClockText(RunClockReading reading, bool bossScene) {
    if (bossScene) return "---------";
    long milliseconds = std::lround(reading.milliseconds);
    int seconds = reading.wholeSeconds;
    // 999.5 ms and up round to a whole second: it shows as the next second, never as "07:1000".
    if (milliseconds >= 1000) {
        milliseconds -= 1000;
        seconds = (seconds + 1) % 60;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%03ld", seconds, milliseconds);
    return text;
}

} // namespace starhop
