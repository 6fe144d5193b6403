#pragma once
// Private state of PhysicsWorld, shared by the files that implement it.
#include "platform/physics/ContactRecorder.hpp"
#include "platform/physics/LayerFilter.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Registry.hpp"
#include "platform/physics/ShapeContact.hpp"
#include "platform/physics/TriggerTracker.hpp"

#include <box2d/box2d.h>
#include <vector>

namespace starhop::physics {

// Up to this many bodies that are not static, looking at each costs less than a broad-phase query.
constexpr std::size_t kFewWakeable = 64;

struct PhysicsWorld::Impl {
    explicit Impl(Vec2 gravity);

    b2Body* findBody(BodyId id) const;
    // Makes a dynamic body's mass the one the game asked for, whatever its shapes' areas.
    void applyMass(const BodyRecord& record);
    // Wakes a body that just moved, got a shape or was re-enabled, and the bodies around it. Box2D only
    // updates a contact while one side is awake and not static, so a sleeping crate would never notice
    // a static trigger teleported onto it, nor a static platform teleported out from under it.
    void wakeAround(b2Body& body);
    // Forgets a shape that is leaving the world, with every contact change not yet published for it.
    void forgetShape(ShapeId shape);

    // Moves a body in Box2D and wakes what is around it.
    void teleport(BodyRecord& record, Vec2 position, float angleRadians);
    // Teleports wait to be made in Box2D, and those of static solid bodies far from anything that
    // could meet or probe them go on waiting (WaitingPoses.cpp).
    void wait(BodyRecord& record, Vec2 position, float angleRadians);
    bool canStayAway(BodyId id, const b2Body& body) const;
    // The same, for a body whose teleport waits.
    bool canStayAway(const WaitingPose& pose) const;
    // Makes the body's waiting teleport now, if it has one.
    void placeWaiting(BodyId id);
    void placeWaiting(BodyRecord& record);
    // Before a query: makes the waiting teleports of bodies whose boxes span some of the area.
    void placeWaitingNear(const b2AABB& area);
    // Before a step: makes every waiting teleport but those that can stay away through it.
    void placeWaitingInReach(float seconds);
    // Whether a still trigger's box touches the area about a waiting body. Asked on every step the
    // body waits through, so that it hears of the triggers each update placed.
    bool stillTriggerNear(WaitingPose& pose, const b2AABB& area) const;
    // Whether the area lies in the room the body last found clear of still triggers, that room
    // being dropped once the tracker places a still trigger in it (no look of its own).
    bool clearOfStillTriggers(WaitingPose& pose, const b2AABB& area) const;
    // How far the area about a waiting body may grow with no tracked trigger's box touching it, found
    // among the boxes listed near the body (listed again once it has left the listed area).
    float stillTriggerRoom(WaitingPose& pose, const b2AABB& area) const;
    // The area the waiting body's boxes span, and a box sure to hold it that is quicker to find.
    const b2AABB& spanOf(WaitingPose& pose) const;
    const b2AABB& roughSpanOf(WaitingPose& pose) const;
    // Makes the waiting teleports named, in the order they were asked for.
    void placeInTurn(std::vector<WaitingPose*>& due);

    b2World world;
    Registry registry;
    LayerFilter filter{registry};
    std::vector<ShapeContact> recorded; // contact changes since the last step, published by the next one
    ContactRecorder recorder{recorded};
    TriggerTracker triggers;
    // The bodies that are not static, by id: the only ones waking changes anything for (a static body
    // never sleeps), so waking what is around a moved body looks at these, not at the whole level.
    // In id order, as they were created.
    std::vector<b2Body*> wakeable;
    std::vector<ContactEvent> events; // the last step's events, as read by the game
    // The teleports not yet made, in no particular order (each knows its turn and its slot here).
    std::vector<WaitingPose*> pending;
    // The body's teleport not yet made, or null.
    const WaitingPose* pendingOf(BodyId id) const {
        const BodyRecord* record = registry.body(id);
        return record && record->waiting.pending() ? &record->waiting : nullptr;
    }
    void unfile(WaitingPose& pose);
    // Room reused by each step's look at the waiting teleports.
    std::vector<WaitingPose*> dueScratch;
    // A body that may stay away, with the area about it that nothing may come near.
    struct AwayPose {
        WaitingPose* pose;
        b2AABB roughArea;
    };
    std::vector<AwayPose> awayScratch;
    std::vector<b2AABB> reachScratch;
    uint64_t nextTurn = 0;
    std::size_t askedToWait = 0; // teleports asked for since the last step that wait for it
    BodyId nextBody = 1;
    ShapeId nextShape = 1;
};

inline b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromBox2d(const b2Vec2& v) {
    return {v.x, v.y};
}

} // namespace starhop::physics
