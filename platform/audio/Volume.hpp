#pragma once
// Volume handling shared by the devices, so both report the same numbers.
#include <algorithm>

namespace starhop::audio {

// Callers compute volumes from settings and fades; anything outside 0..1 is treated as its edge.
inline float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

} // namespace starhop::audio
