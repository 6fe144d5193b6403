#pragma once
// The tables that map the engine's ids to Box2D objects and back. Box2D user data holds only our
// 32-bit ids, never owners: owners are 64-bit and user data is pointer-sized (32 bits on the web build).
#include "platform/physics/LayerRule.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/ShapeContact.hpp"

#include <box2d/box2d.h>
#include <map>
#include <utility>

namespace starhop::physics {

struct BodyRecord {
    b2Body* body = nullptr;
    OwnerId owner = 0;
    float mass = 0.0f; // the mass the game asked for; re-applied whenever the shapes change
};

struct ShapeRecord {
    b2Fixture* fixture = nullptr;
    BodyId body = 0;
    OwnerId owner = 0;
    ShapeLayers layers;
};

// Ordered maps so that every walk over bodies or shapes, and so every step, is reproducible.
struct Registry {
    std::map<BodyId, BodyRecord> bodies;
    std::map<ShapeId, ShapeRecord> shapes;
    // Owners of shapes removed with their contacts ending, kept until the next step has named them.
    std::map<ShapeId, std::pair<OwnerId, OwnerId>> departed; // shape owner, body owner

    // Box2D 2.4.1 has no const accessor for fixture user data; reading it changes nothing.
    static ShapeId idOf(const b2Fixture& fixture) {
        return static_cast<ShapeId>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
    }

    const BodyRecord* body(BodyId id) const;
    const ShapeRecord* shape(ShapeId id) const;
    // 0 and empty layers for ids that name no shape (owners of departed shapes still count).
    OwnerId shapeOwner(ShapeId id) const;
    OwnerId bodyOwner(ShapeId id) const;
    ShapeLayers layersOf(ShapeId id) const;
    OwnerId shapeOwner(const b2Fixture& fixture) const { return shapeOwner(idOf(fixture)); }
    ShapeLayers layersOf(const b2Fixture& fixture) const { return layersOf(idOf(fixture)); }
    // In the game's terms: a trigger event for a trigger contact, a collision otherwise.
    ContactEvent describe(const ShapeContact& contact) const;
};

} // namespace starhop::physics
