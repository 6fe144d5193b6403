#pragma once
// Moving an object along its own axes, the way level geometry is authored: a platform turned in the
// editor slides and sinks along its own turned axes.
#include "platform/core/Transform.hpp"

namespace starhop {

// Moves by offset given in the object's own axes; its scale does not stretch the move.
inline void moveAlongOwnAxes(Transform& transform, Vec3 offset) {
    transform.setPosition(transform.position() + transform.worldRotation() * offset);
}

} // namespace starhop
