#pragma once
// A contact between two shapes starting or stopping, kept by shape id until the step publishes it.
// Holding ids rather than owners lets a shape that is removed or destroyed before then take its
// pending events with it, so the game never hears about a collider that is already gone.
// Whether it is a trigger contact is settled when it starts or stops, not when the step publishes it:
// a platform that turns into a trigger between steps still ends its old contacts as collisions.
#include "platform/physics/PhysicsWorld.hpp"

namespace starhop::physics {

struct ShapeContact {
    bool begins = false;
    bool trigger = false; // either shape was a trigger at the time
    ShapeId a = 0;
    ShapeId b = 0;

    bool involves(ShapeId shape) const { return a == shape || b == shape; }
};

} // namespace starhop::physics
