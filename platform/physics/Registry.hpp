#pragma once
// The tables that map the engine's ids to Box2D objects and back. Box2D user data holds only our
// 32-bit ids, never owners: owners are 64-bit and user data is pointer-sized (32 bits on the web build).
#include "platform/physics/LayerRule.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/ShapeContact.hpp"
#include "platform/physics/WaitingPose.hpp"

#include <box2d/box2d.h>
#include <map>
#include <utility>
#include <vector>

namespace starhop::physics {

struct BodyRecord {
    b2Body* body = nullptr;
    OwnerId owner = 0;
    float mass = 0.0f; // the mass the game asked for; re-applied whenever the shapes change
    WaitingPose waiting;
};

struct ShapeRecord {
    b2Fixture* fixture = nullptr;
    BodyId body = 0;
    OwnerId owner = 0;
    ShapeLayers layers;
};

// Ordered maps so that every walk over bodies or shapes, and so every step, is reproducible. Ids are
// handed out in turn and never reused, so each map is also indexed by id: a look-up is one read, not a
// walk down a tree of the whole level, and a level reads its movers by id many times a step.
struct Registry {
    std::map<BodyId, BodyRecord> bodies;
    std::map<ShapeId, ShapeRecord> shapes;
    // Owners of shapes removed with their contacts ending, kept until the next step has named them.
    std::map<ShapeId, std::pair<OwnerId, OwnerId>> departed; // shape owner, body owner

    // Box2D 2.4.1 has no const accessor for fixture user data; reading it changes nothing.
    static ShapeId idOf(const b2Fixture& fixture) {
        return static_cast<ShapeId>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
    }

    BodyRecord& addBody(BodyId id, const BodyRecord& record);
    void eraseBody(BodyId id);
    ShapeRecord& addShape(ShapeId id, const ShapeRecord& record);
    void eraseShape(ShapeId id);

    const BodyRecord* body(BodyId id) const { return id < bodyById_.size() ? bodyById_[id] : nullptr; }
    BodyRecord* body(BodyId id) { return id < bodyById_.size() ? bodyById_[id] : nullptr; }
    const ShapeRecord* shape(ShapeId id) const { return id < shapeById_.size() ? shapeById_[id] : nullptr; }
    ShapeRecord* shape(ShapeId id) { return id < shapeById_.size() ? shapeById_[id] : nullptr; }
    // 0 and empty layers for ids that name no shape (owners of departed shapes still count).
    OwnerId shapeOwner(ShapeId id) const;
    OwnerId bodyOwner(ShapeId id) const;
    ShapeLayers layersOf(ShapeId id) const;
    OwnerId shapeOwner(const b2Fixture& fixture) const { return shapeOwner(idOf(fixture)); }
    ShapeLayers layersOf(const b2Fixture& fixture) const { return layersOf(idOf(fixture)); }
    // In the game's terms: a trigger event for a trigger contact, a collision otherwise.
    ContactEvent describe(const ShapeContact& contact) const;

private:
    // The records in the maps (whose nodes stay put), by id; null once gone.
    std::vector<BodyRecord*> bodyById_;
    std::vector<ShapeRecord*> shapeById_;
};

} // namespace starhop::physics
