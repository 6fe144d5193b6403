#include "game/level/StarTimes.hpp"

#include <cmath>
#include <cstdio>

namespace starhop {

std::string starTimeLabel(float seconds) {
    char text[32];
    if (std::floor(seconds) == seconds)
        std::snprintf(text, sizeof text, "%.0fs", double(seconds));
    else
        std::snprintf(text, sizeof text, "%.2fs", double(seconds));
    return text;
}

std::string starTimesNote(float firstThreshold, float secondThreshold) {
    return "\u2605\u2605\u2605 under " + starTimeLabel(firstThreshold) + "   \u2605\u2605 under " +
           starTimeLabel(secondThreshold);
}

std::string nextStarNote(int stars, float firstThreshold, float secondThreshold) {
    if (stars >= 3) return "All three stars!";
    // Two stars ask for a best under the second threshold, three for one under the first.
    const float target = stars == 2 ? firstThreshold : secondThreshold;
    return "Next star: finish under " + starTimeLabel(target);
}

} // namespace starhop
