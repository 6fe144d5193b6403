#pragma once
// The physics glue between scene objects and the physics world: a rigid body per object that has
// one, colliders as shapes of the nearest body up the parent chain (or of their own static body),
// and the transform kept in step with the body.
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/PhysicsWorld.hpp"

#include <cstdint>

namespace starhop {

struct BodyBinding {
    GameObject* object = nullptr;
    physics::BodyId body = 0;
    bool dynamic = false;
    bool fixedRotation = true;
    uint64_t order = 0;  // when it joined the world: bodies are moved to their transforms in this order
    bool moved = false;  // its transform moved since the last physics step looked at it
    Vec3 syncedPosition;
    float syncedAngle = 0.0f;
    // The pose before the latest physics step, for drawing between steps.
    Vec3 previousPosition;
    float previousAngle = 0.0f;
};

struct LayerMask {
    uint32_t bits = 0;
    bool contains(int layer) const { return (bits >> layer) & 1u; }
};

class Rigidbody2D : public Component {
public:
    std::string bodyType = "Dynamic"; // Dynamic, Kinematic or Static
    float mass = 1.0f;
    float gravityScale = 1.0f;
    bool freezeRotation = true;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    void addImpulse(Vec2 impulse);
    physics::BodyId bodyId() const { return binding_.body; }

    void onEnterWorld(World& world) override;
    void onLeaveWorld(World& world) override;
    void onActiveChanged(bool active) override;

private:
    BodyBinding binding_;
    World* world_ = nullptr;
};

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset;
    float friction = 0.0f;

    // Turns the collider into a trigger (it stops blocking bodies and reports overlaps instead) or
    // back into a solid, while the object stays active (a sinking platform). On the next physics
    // step what touched it gets onCollisionExit, then onTriggerEnter if it still overlaps, and the
    // other way round when it turns solid again; contacts with triggers go on unreported.
    void setTrigger(bool trigger);
    // Makes the physics shape match the collider's fields again after a script changed its size,
    // offset or radius (a crouching character's lower box), keeping the same shape: contacts that go
    // on report nothing, those that stop or start report their exit or enter on the next step.
    void refreshShape();
    // Switches the collider off (it leaves the physics world; what it touched sees the contacts end
    // on the next step when it has its own body) or on again (overlaps begin again).
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    void onEnterWorld(World& world) override;
    void onLeaveWorld(World& world) override;
    // A collider riding another object's body leaves the world when its own object (or one between
    // it and the body) is switched off, and what it touched sees the contacts end on the next step;
    // it comes back when switched on. Switching off the body's own object only disables the body.
    void onActiveChanged(bool active) override;
    // The rigid body it rides was switched on: the collider takes the place its own switches give it.
    void carrierActivated();

protected:
    virtual physics::ShapeDef shape() const = 0;

private:
    // The shape as the collider's fields give it, offset from the carrying body when there is one.
    physics::ShapeDef shapeFromFields(const Rigidbody2D* carrier) const;
    // The rigid body up the parent chain whose body carries the shape; null for a collider with its own.
    const Rigidbody2D* carrier() const;
    // Adds or removes a riding shape so that it is in the world exactly while the collider is
    // enabled and its object is active, or its carrier is switched off along with it.
    void placeRidingShape();

    BodyBinding ownBody_;        // used when no rigid body is found up the chain
    physics::ShapeDef shapeDef_; // as last given to the physics world
    physics::ShapeId shapeId_ = 0;
    World* world_ = nullptr;
    bool enabled_ = true;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1.0f, 1.0f};

protected:
    physics::ShapeDef shape() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    physics::ShapeDef shape() const override;
};

// Layer names shared by scene files and code. The game names its layers (0..31) when it registers
// its scripts; a layer it leaves unnamed cannot be named in a scene.
void nameLayer(int layer, const std::string& name);
int layerFromName(const std::string& name); // -1 when unknown
const char* layerName(int layer);           // "" when unnamed

// Queries against the physics world of the current world.
bool overlapCircle(Vec2 centre, float radius, LayerMask mask);
bool raycastHits(Vec2 origin, Vec2 direction, float distance, LayerMask mask);

} // namespace starhop
