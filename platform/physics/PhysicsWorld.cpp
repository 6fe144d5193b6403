// Bodies and shapes coming and going, and the step that reports their contacts.
#include "platform/physics/PhysicsWorld.hpp"

#include "platform/physics/PhysicsWorldImpl.hpp"
#include "platform/physics/ShapeRules.hpp"

#include <vector>

namespace starhop::physics {

namespace {

// Box2D's recommended iteration counts; a platformer's stacks are shallow, so more buys nothing.
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

b2BodyType toBox2d(BodyType type) {
    switch (type) {
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Dynamic:
        return b2_dynamicBody;
    }
    return b2_staticBody;
}

} // namespace

PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}

PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::createBody(const BodyDef& def) {
    b2BodyDef bodyDef;
    bodyDef.type = toBox2d(def.type);
    bodyDef.position = toBox2d(def.position);
    bodyDef.angle = def.angleRadians;
    bodyDef.gravityScale = def.gravityScale;
    bodyDef.fixedRotation = def.fixedRotation;
    const BodyId id = impl_->nextBody++;
    bodyDef.userData.pointer = id;

    BodyRecord fresh;
    fresh.body = impl_->world.CreateBody(&bodyDef);
    fresh.owner = def.owner;
    fresh.mass = def.mass;
    const BodyRecord& record = impl_->registry.addBody(id, fresh);
    impl_->applyMass(record);
    if (def.type == BodyType::Kinematic) impl_->triggers.addMover(id);
    if (def.type != BodyType::Static) impl_->wakeable.push_back(record.body);
    return id;
}

void PhysicsWorld::destroyBody(BodyId body) {
    BodyRecord* record = impl_->registry.body(body);
    if (!record) return;
    if (record->waiting.pending()) impl_->unfile(record->waiting);
    b2Body* b2body = record->body;
    std::vector<ShapeId> shapes;
    for (const b2Fixture* fixture = b2body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        shapes.push_back(Registry::idOf(*fixture));
    }
    std::erase(impl_->wakeable, b2body);
    // Box2D reports the body's ended contacts from in here, and wakes what rested on it so that it
    // falls; forgetting the body's shapes drops those reports unheard.
    impl_->world.DestroyBody(b2body);
    for (ShapeId shape : shapes)
        impl_->forgetShape(shape);
    impl_->triggers.forgetBody(body);
    impl_->registry.eraseBody(body);
}

ShapeId PhysicsWorld::addShape(BodyId body, const ShapeDef& def) {
    BodyRecord* found = impl_->registry.body(body);
    if (!found || !isValidShape(def)) return 0;
    impl_->placeWaiting(*found);
    const BodyRecord& bodyRecord = *found;
    b2Body& b2body = *bodyRecord.body;

    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fixtureDef;
    if (def.kind == ShapeDef::Kind::Box) {
        box.SetAsBox(def.halfSize.x, def.halfSize.y, toBox2d(def.offset), 0.0f);
        fixtureDef.shape = &box;
    } else {
        circle.m_p = toBox2d(def.offset);
        circle.m_radius = def.radius;
        fixtureDef.shape = &circle;
    }
    fixtureDef.isSensor = def.isTrigger;
    fixtureDef.friction = def.friction;
    fixtureDef.restitution = def.restitution;
    fixtureDef.density = densityOf(def);
    const ShapeId id = impl_->nextShape++;
    fixtureDef.userData.pointer = id;

    b2Fixture* fixture = b2body.CreateFixture(&fixtureDef);
    const OwnerId owner = def.owner != 0 ? def.owner : bodyRecord.owner;
    impl_->registry.addShape(id, ShapeRecord{fixture, body, owner, layersOf(def)});
    impl_->applyMass(bodyRecord);
    if (def.isTrigger && b2body.GetType() != b2_dynamicBody) impl_->triggers.watch(id);
    impl_->wakeAround(b2body);
    return id;
}

void PhysicsWorld::removeShape(ShapeId shape) {
    const ShapeRecord* record = impl_->registry.shape(shape);
    if (!record) return;
    impl_->placeWaiting(record->body);
    const BodyRecord& bodyRecord = *impl_->registry.body(record->body);
    // As in destroyBody: Box2D reports and wakes, forgetting the shape drops the reports unheard.
    bodyRecord.body->DestroyFixture(record->fixture);
    impl_->forgetShape(shape);
    impl_->applyMass(bodyRecord);
}

void PhysicsWorld::removeShapeEndingContacts(ShapeId shape) {
    const ShapeRecord* record = impl_->registry.shape(shape);
    if (!record) return;
    impl_->placeWaiting(record->body);
    const BodyRecord& bodyRecord = *impl_->registry.body(record->body);
    impl_->triggers.endPairsOf(shape, impl_->recorded);
    impl_->registry.departed[shape] = {record->owner, bodyRecord.owner};
    // Box2D reports the shape's ended contacts from in here; the departed owners name them.
    bodyRecord.body->DestroyFixture(record->fixture);
    impl_->triggers.forget(shape);
    impl_->registry.eraseShape(shape);
    impl_->applyMass(bodyRecord);
}

void PhysicsWorld::setEnabled(BodyId body, bool enabled) {
    b2Body* b2body = impl_->findBody(body);
    if (!b2body || b2body->IsEnabled() == enabled) return;
    impl_->placeWaiting(body);
    if (!enabled) {
        for (const b2Fixture* fixture = b2body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            impl_->triggers.endPairsOf(Registry::idOf(*fixture), impl_->recorded);
        }
        impl_->triggers.touched(body);
    }
    // Box2D reports the ended contacts of a body being disabled from in here, into the same buffer, and
    // wakes what rested on it so that it falls.
    b2body->SetEnabled(enabled);
    // Only once enabled does the body have a place in the broad phase to find its neighbours by.
    if (enabled) impl_->wakeAround(*b2body);
}

void PhysicsWorld::step(float seconds) {
    impl_->placeWaitingInReach(seconds);
    impl_->triggers.update(impl_->world, impl_->registry, impl_->recorded);
    impl_->world.Step(seconds, kVelocityIterations, kPositionIterations);
    impl_->events.clear();
    for (const ShapeContact& contact : impl_->recorded)
        impl_->events.push_back(impl_->registry.describe(contact));
    impl_->recorded.clear();
    impl_->registry.departed.clear();
}

const std::vector<ContactEvent>& PhysicsWorld::events() const {
    return impl_->events;
}

} // namespace starhop::physics
