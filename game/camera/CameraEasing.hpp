#pragma once
// One easing step of a following camera: it covers the share dt x smooth (at most all) of the way
// to its goal each frame, so a slow frame still lands it exactly on the goal.
#include "platform/core/Math.hpp"

#include <algorithm>

namespace starhop {

inline Vec3 easeToward(Vec3 from, Vec3 goal, float dt, float smooth) {
    float t = std::clamp(dt * smooth, 0.0f, 1.0f);
    // from + (goal - from) rounds off the goal in float; the full share must land on it exactly.
    if (t >= 1.0f) return goal;
    return from + (goal - from) * t;
}

// The height cameras keep in front of the level.
constexpr float kCameraDepth = -10.0f;

// Where a camera waits over the level start while the dead character is being replaced.
constexpr Vec3 kCameraHome{0.0f, 0.0f, kCameraDepth};

} // namespace starhop
