// Reading and driving a body's position and motion.
#include "platform/physics/PhysicsWorld.hpp"

#include "platform/physics/PhysicsWorldImpl.hpp"

namespace starhop::physics {

void PhysicsWorld::setTransform(BodyId body, Vec2 position, float angleRadians) {
    BodyRecord* record = impl_->registry.body(body);
    if (!record) return;
    // With nothing asked to wait since the last step, a body that could not stay away anyway moves now:
    // the teleports are still made in the order they were asked for.
    if (impl_->askedToWait == 0 && !impl_->canStayAway(body, *record->body)) {
        impl_->teleport(*record, position, angleRadians);
        return;
    }
    impl_->wait(*record, position, angleRadians);
}

Vec2 PhysicsWorld::position(BodyId body) const {
    if (const auto* waiting = impl_->pendingOf(body)) return waiting->position;
    const b2Body* b2body = impl_->findBody(body);
    return b2body ? fromBox2d(b2body->GetPosition()) : Vec2{};
}

float PhysicsWorld::angle(BodyId body) const {
    if (const auto* waiting = impl_->pendingOf(body)) return waiting->angle;
    const b2Body* b2body = impl_->findBody(body);
    return b2body ? b2body->GetAngle() : 0.0f;
}

Vec2 PhysicsWorld::velocity(BodyId body) const {
    const b2Body* b2body = impl_->findBody(body);
    return b2body ? fromBox2d(b2body->GetLinearVelocity()) : Vec2{};
}

void PhysicsWorld::setVelocity(BodyId body, Vec2 velocity) {
    if (b2Body* b2body = impl_->findBody(body)) b2body->SetLinearVelocity(toBox2d(velocity));
}

void PhysicsWorld::applyImpulse(BodyId body, Vec2 impulse) {
    if (b2Body* b2body = impl_->findBody(body)) b2body->ApplyLinearImpulseToCenter(toBox2d(impulse), true);
}

float PhysicsWorld::mass(BodyId body) const {
    const b2Body* b2body = impl_->findBody(body);
    return b2body ? b2body->GetMass() : 0.0f;
}

} // namespace starhop::physics
