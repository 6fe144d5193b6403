#pragma once
// Stars that a best time earns against a level's two thresholds (seconds): three below the first,
// two strictly between them, one otherwise. A best time exactly on the first threshold falls through
// both strict comparisons and earns one star.
namespace starhop {

int starsForBestTime(float best, float firstThreshold, float secondThreshold);

} // namespace starhop
