#pragma once
// Readable vectors in test failure messages.
#include "platform/core/Math.hpp"

#include <ostream>

namespace starhop {

inline void PrintTo(const Vec2& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vec3& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

} // namespace starhop
