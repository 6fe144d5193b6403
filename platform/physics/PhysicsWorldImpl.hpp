#pragma once
// Private state of PhysicsWorld, shared by the files that implement it.
#include "platform/physics/ContactRecorder.hpp"
#include "platform/physics/LayerFilter.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Registry.hpp"
#include "platform/physics/ShapeContact.hpp"
#include "platform/physics/TriggerTracker.hpp"

#include <box2d/box2d.h>
#include <map>
#include <unordered_map>
#include <vector>

namespace starhop::physics {

// Up to this many bodies that are not static, looking at each costs less than a broad-phase query.
constexpr std::size_t kFewWakeable = 64;

struct PhysicsWorld::Impl {
    // Teleports asked for and not yet made, each with the area the body's boxes span between where
    // Box2D has it and where it is to be, and when it was asked for (they are made in that order).
    struct WaitingPose {
        b2Body* body = nullptr;
        Vec2 position;
        float angle = 0.0f;
        b2AABB span;
        uint64_t turn = 0;
        // An area around it found clear of still triggers, kept while no trigger is placed in it.
        b2AABB clearOfTriggers;
        bool clearKnown = false;
    };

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
    void teleport(BodyId id, b2Body& body, Vec2 position, float angleRadians);
    // Teleports wait to be made in Box2D, and those of static solid bodies far from anything that
    // could meet or probe them go on waiting (WaitingPoses.cpp).
    void wait(BodyId id, b2Body& body, Vec2 position, float angleRadians);
    bool canStayAway(BodyId id, const b2Body& body) const;
    // Makes the body's waiting teleport now, if it has one.
    void placeWaiting(BodyId id);
    // Before a query: makes the waiting teleports of bodies whose boxes span some of the area.
    void placeWaitingNear(const b2AABB& area);
    // Before a step: makes every waiting teleport but those that can stay away through it.
    void placeWaitingInReach(float seconds);
    // Whether a still trigger's box touches the area about a waiting body. Asked on every step the
    // body waits through, so that it hears of the triggers each update placed.
    bool stillTriggerNear(WaitingPose& pose, const b2AABB& area) const;
    // Makes the waiting teleports named, in the order they were asked for.
    void placeInTurn(std::vector<std::pair<uint64_t, BodyId>> due);

    b2World world;
    Registry registry;
    LayerFilter filter{registry};
    std::vector<ShapeContact> recorded; // contact changes since the last step, published by the next one
    ContactRecorder recorder{recorded};
    TriggerTracker triggers;
    // The bodies that are not static, by id: the only ones waking changes anything for (a static body
    // never sleeps), so waking what is around a moved body looks at these, not at the whole level.
    std::map<BodyId, b2Body*> wakeable;
    std::vector<ContactEvent> events; // the last step's events, as read by the game
    std::unordered_map<BodyId, WaitingPose> waiting;
    uint64_t nextTurn = 0;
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
