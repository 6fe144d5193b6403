#pragma once
// The run clock as the player sees it: seconds (wrapping at 60) and milliseconds, "SS:mmm".
#include <string>

namespace starhop {

struct RunClockReading {
    int wholeSeconds;    // whole seconds modulo 60
    float milliseconds;  // 0 <= ms < 1000
};

RunClockReading readRunClock(float contagem);
// "05:250"; a fraction of 999.5 ms or more rounds up to the next second (7.9996 s shows "08:000",
// 59.9996 s "00:000", as the seconds wrap at 60); boss levels show nine hyphens instead.
std::string runClockText(RunClockReading reading, bool bossScene);

} // namespace starhop
