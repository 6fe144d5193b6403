/*
 * Grades a best time by strict comparisons: with thresholds 14 and 22, exactly 22 earns one star.
 */
#include "game/level/StarAward.hpp"

namespace starhop {

int starsForBestTime(float best, float firstThreshold, float secondThreshold) {
    if (best < firstThreshold) return 3;
    if (best > firstThreshold && best < secondThreshold) return 2;
    return 1;
}

} // namespace starhop
