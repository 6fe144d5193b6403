#pragma once
// The star thresholds as the player reads them: at a level's start, both times to beat; on the
// result screen, the time that the next star asks for.
#include <string>

namespace starhop {

// "14s", or "14.50s" when the time has a fraction.
std::string starTimeLabel(float seconds);
// "★★★ under 14s   ★★ under 22s" for the thresholds t0 and t1.
std::string starTimesNote(float firstThreshold, float secondThreshold);
// What the next star asks of the best time, given the stars it earns now (1 to 3).
std::string nextStarNote(int stars, float firstThreshold, float secondThreshold);

} // namespace starhop
