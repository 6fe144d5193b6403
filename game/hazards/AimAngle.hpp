#pragma once
// Turrets and their bullets face a point by turning about z: 0 degrees is straight to the right,
// and the angle grows counter-clockwise.
#include "platform/core/Math.hpp"

#include <cmath>

namespace starhop {

// Degrees per radian as the turrets have always used it.
constexpr float kDegreesPerRadian = 57.29578f;

inline Vec3 facing(Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    return {0.0f, 0.0f, std::atan2(d.y, d.x) * kDegreesPerRadian};
}

} // namespace starhop
