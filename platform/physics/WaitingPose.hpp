#pragma once
// A teleport asked for and not yet made in Box2D (WaitingPoses.cpp), kept with the body's record.
#include "platform/physics/PhysicsWorld.hpp"

#include <box2d/box2d.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace starhop::physics {

struct WaitingPose {
    static constexpr std::size_t kNotPending = SIZE_MAX;
    // Where it stands in the world's list of teleports not yet made; kept once made, so that a body
    // moved every step keeps its cosine and sine.
    std::size_t pendingSlot = kNotPending;
    bool pending() const { return pendingSlot != kNotPending; }
    BodyId id = 0;
    b2Body* body = nullptr;
    Vec2 position;
    float angle = 0.0f;
    // The area the body's boxes span between where Box2D has it and where it is to be, worked out
    // only when asked for: far from everything, a rougher box sure to hold it does.
    b2AABB span;
    bool spanKnown = false;
    // The boxes' area where it was last worked out, and the pose it was worked out for: the rough box
    // is that area moved along, grown by how far a turn since could have swung the shapes.
    b2AABB lastThere;
    Vec2 lastPosition;
    float lastAngle = 0.0f;
    bool lastKnown = false;
    b2AABB rough;
    bool roughKnown = false;
    // The cosine and sine the span was worked out with, and their angle: a platform that slides
    // keeps its angle, and so those of its last move.
    b2Rot rotation;
    float rotationAngle = 0.0f;
    bool rotationKnown = false;
    // The part of the span where Box2D has it, which stays while the body waits (nothing else moves
    // it), and how far from its origin its shapes reach, however it turns.
    b2AABB here;
    float radius = 0.0f;
    uint64_t turn = 0; // when it was asked for: teleports are made in that order
    // A static body with solid shapes only: the kind whose teleport may wait. What it is does not
    // change while it waits, since anything done to its shapes or to enabling it places it first.
    bool solidStatic = false;
    // An area around it found clear of still triggers, kept while no trigger is placed in it.
    b2AABB clearOfTriggers;
    bool clearKnown = false;
    // The tracked triggers' boxes in a wider area about it, so that looking for the nearest ones
    // again as it moves on looks at those alone (while the list is whole: TriggerTracker.hpp).
    std::vector<int32> triggerBoxesNear;
    b2AABB triggersNearArea;
    uint64_t triggersNearRemovals = 0;
    bool triggersNearKnown = false;
};

} // namespace starhop::physics
