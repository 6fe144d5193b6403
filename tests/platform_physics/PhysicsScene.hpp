#pragma once
// A tiny world plus the few helpers every physics test needs: place a box body, step, collect events.
#include "platform/physics/PhysicsWorld.hpp"

#include <cstdint>
#include <ostream>
#include <vector>

namespace starhop::physics {

// Readable failure messages for events: kind, then body/shape owners of each side.
inline void PrintTo(ContactEvent::Kind kind, std::ostream* out) {
    constexpr const char* kNames[] = {"TriggerBegin", "TriggerEnd", "CollisionBegin", "CollisionEnd"};
    *out << kNames[static_cast<int>(kind)];
}

inline void PrintTo(const ContactEvent& event, std::ostream* out) {
    PrintTo(event.kind, out);
    *out << " (" << event.bodyOwnerA << "/" << event.shapeOwnerA << ", " << event.bodyOwnerB << "/"
         << event.shapeOwnerB << ")";
}

} // namespace starhop::physics

namespace starhop::physics::test {

constexpr float kStep = 1.0f / 60.0f;
constexpr Vec2 kNoGravity{0.0f, 0.0f};
constexpr Vec2 kEarthGravity{0.0f, -10.0f};
constexpr uint32_t kAllLayers = 0xFFFFFFFF;

// One body carrying one box shape; shapeOwner differs from owner so tests can tell them apart.
struct BoxSpec {
    BodyType type = BodyType::Static;
    Vec2 position{};
    Vec2 halfSize{0.5f, 0.5f};
    OwnerId owner = 0;
    OwnerId shapeOwner = 0;
    bool trigger = false;
    int layer = 0;
    uint32_t collidesWith = kAllLayers;
    float friction = 0.0f;
};

struct Placed {
    BodyId body;
    ShapeId shape;
};

class PhysicsScene {
public:
    explicit PhysicsScene(Vec2 gravity = kNoGravity) : world(gravity) {}

    Placed place(const BoxSpec& spec, float mass = 1.0f) {
        BodyDef body;
        body.type = spec.type;
        body.position = spec.position;
        body.owner = spec.owner;
        body.mass = mass;
        const BodyId id = world.createBody(body);
        ShapeDef shape;
        shape.halfSize = spec.halfSize;
        shape.isTrigger = spec.trigger;
        shape.layer = spec.layer;
        shape.collidesWith = spec.collidesWith;
        shape.friction = spec.friction;
        shape.owner = spec.shapeOwner;
        return {id, world.addShape(id, shape)};
    }

    // Steps n times and returns every event of those steps, in order.
    std::vector<ContactEvent> run(int steps) {
        std::vector<ContactEvent> all;
        for (int i = 0; i < steps; ++i) {
            world.step(kStep);
            all.insert(all.end(), world.events().begin(), world.events().end());
        }
        return all;
    }

    PhysicsWorld world;
};

// True when the event joins these two (body owner, shape owner) sides, in either order.
inline bool joins(const ContactEvent& event, OwnerId bodyA, OwnerId shapeA, OwnerId bodyB, OwnerId shapeB) {
    const bool straight = event.bodyOwnerA == bodyA && event.shapeOwnerA == shapeA && event.bodyOwnerB == bodyB &&
                          event.shapeOwnerB == shapeB;
    const bool swapped = event.bodyOwnerA == bodyB && event.shapeOwnerA == shapeB && event.bodyOwnerB == bodyA &&
                         event.shapeOwnerB == shapeA;
    return straight || swapped;
}

inline std::vector<ContactEvent::Kind> kindsOf(const std::vector<ContactEvent>& events) {
    std::vector<ContactEvent::Kind> kinds;
    for (const ContactEvent& event : events) kinds.push_back(event.kind);
    return kinds;
}

} // namespace starhop::physics::test
