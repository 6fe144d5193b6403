#include "platform/physics/PhysicsWorldImpl.hpp"

#include "platform/physics/FixtureQuery.hpp"

namespace starhop::physics {

PhysicsWorld::Impl::Impl(Vec2 gravity) : world(toBox2d(gravity)) {
    world.SetContactFilter(&filter);
    world.SetContactListener(&recorder);
}

b2Body* PhysicsWorld::Impl::findBody(BodyId id) const {
    const BodyRecord* record = registry.body(id);
    return record ? record->body : nullptr;
}

void PhysicsWorld::Impl::applyMass(const BodyRecord& record) {
    b2Body& body = *record.body;
    if (body.GetType() != b2_dynamicBody) return;
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    if (data.mass > 0.0f) {
        // Scaling the inertia about the origin by the same factor keeps the shape-derived centre.
        data.I *= record.mass / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = record.mass;
    body.SetMassData(&data);
}

void PhysicsWorld::Impl::wakeNeighbours(const b2Body& body) {
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        forEachFixtureNear(world, fixture->GetAABB(kOnlyChild), [&](b2Fixture& near) {
            if (near.GetBody() != &body) near.GetBody()->SetAwake(true);
        });
    }
}

} // namespace starhop::physics
