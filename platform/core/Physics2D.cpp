/*
 * Creates, switches and removes physics bodies and shapes as components enter, change in and leave
 * a world. A rigid body makes its body from its transform and fields; a collider asks carrier()
 * for a body to ride and, finding none, makes a static one of its own. carrier() accepts only a
 * rigid body that already has its body, so that one has to enter the world before the colliders
 * meant to ride it. Throughout, a body or shape id of 0 means there is none.
 */
#include "platform/core/Physics2D.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

#include <cmath>

namespace starhop {

namespace {
// The match is exact, and whatever is not "Static" or "Kinematic" becomes Dynamic, so "static" in
// lower case gives a dynamic body.
physics::BodyType bodyTypeFromName(const std::string& name) {
    if (name == "Static") return physics::BodyType::Static;
    if (name == "Kinematic") return physics::BodyType::Kinematic;
    return physics::BodyType::Dynamic;
}

void bindBody(BodyBinding& binding, World& world, GameObject& object, const physics::BodyDef& def, bool dynamic,
              bool fixedRotation) {
    binding.object = &object;
    binding.body = world.physics().createBody(def);
    binding.dynamic = dynamic;
    binding.fixedRotation = fixedRotation;
    binding.syncedPosition = object.transform().position();
    binding.syncedAngle = object.transform().planeAngleDegrees();
    // Both poses start equal, so drawing between steps has no movement to show before the first
    // step.
    binding.previousPosition = binding.syncedPosition;
    binding.previousAngle = binding.syncedAngle;
    world.registerBody(&binding);
    // An object that enters switched off still gets its body, so switching it on later only has to
    // enable it.
    if (!object.activeInHierarchy()) world.physics().setEnabled(binding.body, false);
}

void unbindBody(BodyBinding& binding, World& world) {
    if (!binding.body) return;
    // The binding leaves the world's register while its body still exists, so the register does
    // not hold a destroyed one.
    world.unregisterBody(&binding);
    world.physics().destroyBody(binding.body);
    binding.body = 0;
}

// The colliders of the object and those below it that ride this body.
template <class Visit> void forEachRider(const GameObject& object, const Rigidbody2D& body, Visit&& visit) {
    for (const auto& component : object.components())
        if (auto* collider = dynamic_cast<Collider2D*>(component.get());
            collider && object.getComponentInParent<Rigidbody2D>() == &body)
            visit(*collider);
    // The walk also goes below a child with a rigid body of its own; colliders there find that
    // nearer body and fail the test above.
    for (const GameObject* child : object.childObjects()) forEachRider(*child, body, visit);
}
} // namespace

void Rigidbody2D::onEnterWorld(World& world) {
    world_ = &world;
    physics::BodyDef def;
    def.type = bodyTypeFromName(bodyType);
    Vec3 p = transform().position();
    def.position = {p.x, p.y};
    def.angleRadians = transform().planeAngleDegrees() * kDegToRad;
    def.gravityScale = gravityScale;
    def.fixedRotation = freezeRotation;
    def.mass = mass;
    def.owner = gameObject().id();
    bindBody(binding_, world, gameObject(), def, def.type == physics::BodyType::Dynamic, freezeRotation);
}

void Rigidbody2D::onLeaveWorld(World& world) { unbindBody(binding_, world); }

void Rigidbody2D::onActiveChanged(bool active) {
    if (!world_ || !binding_.body) return;
    world_->physics().setEnabled(binding_.body, active);
    // A rider switched off or on while the body was off has not had its shape placed yet.
    if (active) forEachRider(gameObject(), *this, [](Collider2D& rider) { rider.carrierActivated(); });
}

Vec2 Rigidbody2D::velocity() const {
    // Without a body the velocity reads as zero, and setVelocity and addImpulse drop their value
    // rather than keep it for later.
    if (!world_ || !binding_.body) return {};
    auto v = world_->physics().velocity(binding_.body);
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (world_ && binding_.body) world_->physics().setVelocity(binding_.body, {v.x, v.y});
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (world_ && binding_.body) world_->physics().applyImpulse(binding_.body, {impulse.x, impulse.y});
}

physics::ShapeDef Collider2D::shapeFromFields(const Rigidbody2D* carrier) const {
    physics::ShapeDef def = shape();
    def.isTrigger = isTrigger;
    def.layer = gameObject().layer();
    def.friction = friction;
    def.owner = gameObject().id();
    if (carrier) {
        // A collider on a child sits where the child sits relative to the body.
        Vec3 d = transform().position() - carrier->transform().position();
        // With the body at (2, 1), the child at (3, 1.5) and a collider offset of (0, 0.5), the
        // shape's offset becomes (1, 1).
        def.offset = {def.offset.x + d.x, def.offset.y + d.y};
    }
    return def;
}

const Rigidbody2D* Collider2D::carrier() const {
    // A collider that has made its own body keeps to it, even if a rigid body above it gets a body
    // afterwards.
    if (ownBody_.body) return nullptr;
    const Rigidbody2D* rigidbody = gameObject().getComponentInParent<Rigidbody2D>();
    return rigidbody && rigidbody->bodyId() ? rigidbody : nullptr;
}

void Collider2D::onEnterWorld(World& world) {
    world_ = &world;
    if (carrier()) {
        placeRidingShape();
        return;
    }
    physics::BodyDef bodyDef;
    bodyDef.type = physics::BodyType::Static;
    Vec3 p = transform().position();
    bodyDef.position = {p.x, p.y};
    bodyDef.angleRadians = transform().planeAngleDegrees() * kDegToRad;
    bodyDef.owner = gameObject().id();
    bindBody(ownBody_, world, gameObject(), bodyDef, false, true);
    // No carrier is passed because the body stands at the collider's own position, so only the
    // collider's offset counts.
    shapeDef_ = shapeFromFields(nullptr);
    shapeId_ = world.physics().addShape(ownBody_.body, shapeDef_);
}

void Collider2D::placeRidingShape() {
    const Rigidbody2D* rigidbody = carrier();
    if (!world_ || !rigidbody) return;
    // While the carrier is off, every object below it is inactive too, which says nothing about
    // the rider's own switch. The shape then stays as it is on the disabled body, and
    // carrierActivated() checks again once the carrier is on.
    const bool inWorld =
        enabled_ && (gameObject().activeInHierarchy() || !rigidbody->gameObject().activeInHierarchy());
    // Something is done only when the wanted state and shapeId_ disagree, so repeated calls
    // neither add a second shape nor remove one twice.
    if (!inWorld && shapeId_) {
        world_->physics().removeShapeEndingContacts(shapeId_);
        shapeId_ = 0;
    } else if (inWorld && !shapeId_) {
        shapeDef_ = shapeFromFields(rigidbody);
        shapeId_ = world_->physics().addShape(rigidbody->bodyId(), shapeDef_);
    }
}

void Collider2D::setTrigger(bool trigger) {
    isTrigger = trigger;
    // The field is stored even with no shape placed, and the next placing picks it up. The
    // comparison uses shapeDef_, what physics was last given, because the public field may have
    // been changed directly.
    if (!world_ || !shapeId_ || shapeDef_.isTrigger == trigger) return;
    shapeDef_.isTrigger = trigger;
    world_->physics().reshape(shapeId_, shapeDef_);
}

void Collider2D::refreshShape() {
    if (!world_ || !shapeId_) return;
    const Rigidbody2D* rigidbody = nullptr;
    if (!ownBody_.body) {
        rigidbody = gameObject().getComponentInParent<Rigidbody2D>();
        if (!rigidbody) return; // the shape went with the rigid body's own body
    }
    shapeDef_ = shapeFromFields(rigidbody);
    world_->physics().reshape(shapeId_, shapeDef_);
}

void Collider2D::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!world_) return;
    if (ownBody_.body) {
        // The body is on only when both the collider's switch and its object's are.
        world_->physics().setEnabled(ownBody_.body, enabled && gameObject().activeInHierarchy());
        return;
    }
    // A shape on another object's body goes silently and comes back with the same fields.
    if (!enabled && shapeId_ && carrier()) {
        // Clearing the id here leaves placeRidingShape() nothing to remove, so its contact-ending
        // removal is not used.
        world_->physics().removeShape(shapeId_);
        shapeId_ = 0;
    }
    placeRidingShape();
}

void Collider2D::onLeaveWorld(World& world) {
    // The shape goes with its body, whether its own or a carrier's that has already been
    // destroyed; only a carrier that still has its body needs the shape taken off.
    if (ownBody_.body) unbindBody(ownBody_, world);
    else if (shapeId_ && carrier()) world.physics().removeShape(shapeId_);
    shapeId_ = 0;
}

void Collider2D::onActiveChanged(bool active) {
    if (world_ && ownBody_.body) world_->physics().setEnabled(ownBody_.body, active && enabled_);
    placeRidingShape();
}

void Collider2D::carrierActivated() { placeRidingShape(); }

// The lengths of the matrix columns give the scale without the rotation: scale (2, 3) turned by 90
// degrees has the first column (0, 2), still of length 2.
static Vec2 scaled(const Transform& t, Vec2 v) {
    Mat3 m = t.worldMatrix();
    float sx = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0]);
    float sy = std::sqrt(m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1]);
    return {v.x * sx, v.y * sy};
}

physics::ShapeDef BoxCollider2D::shape() const {
    physics::ShapeDef def;
    def.kind = physics::ShapeDef::Kind::Box;
    Vec2 s = scaled(transform(), size);
    def.halfSize = {s.x * 0.5f, s.y * 0.5f};
    Vec2 o = scaled(transform(), offset);
    def.offset = {o.x, o.y};
    return def;
}

physics::ShapeDef CircleCollider2D::shape() const {
    physics::ShapeDef def;
    def.kind = physics::ShapeDef::Kind::Circle;
    Vec2 s = scaled(transform(), {radius, radius});
    // A circle cannot stretch, so the larger axis wins: radius 0.5 at scale (2, 1) becomes 1.
    def.radius = std::max(s.x, s.y);
    Vec2 o = scaled(transform(), offset);
    def.offset = {o.x, o.y};
    return def;
}

bool overlapCircle(Vec2 centre, float radius, LayerMask mask) {
    return !World::current().physics().overlapCircle({centre.x, centre.y}, radius, mask.bits).empty();
}

bool raycastHits(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    // The direction is handed on as given, without being normalised here.
    return World::current().physics().raycast({origin.x, origin.y}, {direction.x, direction.y}, distance, mask.bits)
        .has_value();
}

} // namespace starhop
