#pragma once
// 2D physics over Box2D, in the engine's own terms: bodies and shapes belong to owners (object ids),
// contacts are buffered during a step and read back after it, queries filter by layer mask.
//
// Which shapes meet (the same rule for contacts whatever the body types):
// - two solid shapes collide when each one's layer is in the other's collidesWith, and at least one of
//   the bodies is dynamic (static and kinematic bodies pass through each other, as in any engine);
// - a trigger reports every shape whose layer its own collidesWith accepts, on any other body of any
//   type: a kinematic bullet moved by setTransform sees static ground, and two overlapping static
//   triggers report each other once. Shapes on the same body never meet.
// Shapes that merely touch (edges meeting, Box2D's thin skin included) count as meeting.
// Contacts are judged, as Box2D judges its own, on the positions at the start of each step, after any
// teleport made before it: a body created, moved or enabled between steps reports on the next step.
// Ids that do not (or no longer) name a body or shape are ignored: setters do nothing, getters return 0.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace starhop::physics {

using OwnerId = uint64_t; // id of the game object that owns a body or shape; 0 = none
using BodyId = uint32_t;  // 0 = invalid
using ShapeId = uint32_t; // 0 = invalid

enum class BodyType { Static, Kinematic, Dynamic };

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct BodyDef {
    BodyType type = BodyType::Static;
    Vec2 position{};
    float angleRadians = 0.0f;
    float gravityScale = 1.0f;
    bool fixedRotation = true;
    float mass = 1.0f; // dynamic bodies: total mass, whatever the shapes' areas; 0 or less counts as 1
    OwnerId owner = 0;
};

struct ShapeDef {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 halfSize{0.5f, 0.5f}; // box
    float radius = 0.5f;       // circle
    Vec2 offset{};             // centre relative to the body
    bool isTrigger = false;
    int layer = 0;                      // 0..31; addShape refuses others
    uint32_t collidesWith = 0xFFFFFFFF; // mask of layers this shape meets
    float friction = 0.0f;
    float restitution = 0.0f;
    OwnerId owner = 0; // the object carrying the collider (may differ from the body's owner); 0 = the body's
};

// TriggerBegin/End when either shape is a trigger, CollisionBegin/End otherwise. Which side is A is not
// meaningful: match on the owners.
struct ContactEvent {
    enum class Kind { TriggerBegin, TriggerEnd, CollisionBegin, CollisionEnd };
    Kind kind = Kind::TriggerBegin;
    OwnerId bodyOwnerA = 0, shapeOwnerA = 0;
    OwnerId bodyOwnerB = 0, shapeOwnerB = 0;

    friend bool operator==(const ContactEvent&, const ContactEvent&) = default;
};

struct RayHit {
    OwnerId shapeOwner = 0;
    Vec2 point{};
    float fraction = 0.0f;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Vec2 gravity);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    BodyId createBody(const BodyDef& def); // ids are never reused
    // Destroys the body and its shapes silently: no end events for its contacts, and events not yet
    // published that name it (say from setEnabled(false) just before) are dropped. Whatever rested on it
    // falls. Safe while the game walks events(): the last step's events stay as they were.
    void destroyBody(BodyId body);
    // 0 when the body is unknown, the layer is out of range or the size is not positive.
    ShapeId addShape(BodyId body, const ShapeDef& def);
    // Removes one shape silently, like destroyBody; the body's other shapes keep their contacts.
    void removeShape(ShapeId shape);
    // Removes one shape as disabling a body would: the contacts it had end with end events, reported
    // by the next step under the owners it had. The body's other shapes keep their contacts.
    void removeShapeEndingContacts(ShapeId shape);
    // Changes a shape where it is (a crouching character's lower box, a sinking platform that stops
    // being solid): size, offset, radius, trigger flag, layer, collidesWith, friction and restitution
    // take the def's values; the id, the body and the owner stay. Contacts mean what they did: one that
    // goes on through the change reports nothing, one that stops reports its end and one that starts
    // its begin, by the next step. A shape turning into a trigger, or back, ends its contacts with
    // solid shapes as the old kind and begins them as the new kind if the two still meet; its contacts
    // with triggers stay trigger contacts and go on. A def that addShape would refuse, or that turns a
    // box into a circle or back, is ignored.
    void reshape(ShapeId shape, const ShapeDef& def);
    // A disabled body takes no part in the world or in queries; contacts it had end with end events,
    // reported by the next step. Re-enabled, its overlaps begin again on the next step.
    void setEnabled(BodyId body, bool enabled);

    // Teleports a body of any type and wakes it and its neighbours: contacts it gains or loses are
    // reported by the next step.
    void setTransform(BodyId body, Vec2 position, float angleRadians);
    Vec2 position(BodyId body) const;
    float angle(BodyId body) const;
    Vec2 velocity(BodyId body) const;
    void setVelocity(BodyId body, Vec2 velocity);
    void applyImpulse(BodyId body, Vec2 impulse); // at the centre of mass: velocity += impulse / mass
    float mass(BodyId body) const;                // 0 for static and kinematic bodies

    // One fixed step. Contact events of this step replace those of the previous one. Contacts ended by
    // setEnabled(false) between steps are reported by the next step, ahead of the step's own events, so
    // the game reads every event in one place. The same calls give the same events and positions, bit
    // for bit: every walk over bodies and shapes goes in id order.
    void step(float seconds);
    const std::vector<ContactEvent>& events() const;

    // Both queries see solid shapes only: they are the game's ground and wall probes, and a pickup or
    // checkpoint zone under the feet is not ground. Triggers report through contact events instead.
    //
    // Owners of the solid shapes on a layer of mask that overlap the circle, sorted, once each.
    std::vector<OwnerId> overlapCircle(Vec2 centre, float radius, uint32_t mask) const;
    // Nearest solid hit along the segment from origin to origin + direction * distance. A shape the ray
    // starts inside is not hit, so a probe may start within the character's own collider. direction
    // need not be unit length; fraction is the hit's share of distance. Nothing for distance 0.
    std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace starhop::physics
