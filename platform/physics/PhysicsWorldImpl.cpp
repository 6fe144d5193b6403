#include "platform/physics/PhysicsWorldImpl.hpp"

#include "platform/physics/FixtureQuery.hpp"

#include <algorithm>

namespace starhop::physics {

PhysicsWorld::Impl::Impl(Vec2 gravity) : world(toBox2d(gravity)) {
    world.SetContactFilter(&filter);
    world.SetContactListener(&recorder);
    // Nothing here applies a force (impulses change velocities at once), so there are none to clear,
    // and clearing them walks every body of the level after each step.
    world.SetAutoClearForces(false);
}

b2Body* PhysicsWorld::Impl::findBody(BodyId id) const {
    const BodyRecord* record = registry.body(id);
    return record ? record->body : nullptr;
}

void PhysicsWorld::Impl::applyMass(const BodyRecord& record) {
    b2Body& body = *record.body;
    if (body.GetType() != b2_dynamicBody) return;
    // Box2D derives centre and inertia from the shapes, and gives a body without solid shapes mass 1.
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    // Scaling the inertia about the origin by the same factor keeps the shape-derived centre.
    data.I *= record.mass / data.mass;
    data.mass = record.mass;
    body.SetMassData(&data);
}

void PhysicsWorld::Impl::wakeAround(b2Body& body) {
    triggers.touched(static_cast<BodyId>(body.GetUserData().pointer));
    body.SetAwake(true);
    // A disabled body has no contacts and no place in the broad phase: there is nothing around it.
    if (!body.IsEnabled()) return;
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
    // What a broad-phase query of each of the body's boxes would find and wake, found among the few
    // bodies waking changes. A level full of them goes back to the query.
    const bool fewToWake = wakeable.size() <= kFewWakeable;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const b2AABB& box = fixture->GetAABB(kOnlyChild);
        if (!fewToWake) {
            forEachFixtureNear(world, box, [&](b2Fixture& near) {
                if (near.GetBody() != &body) near.GetBody()->SetAwake(true);
            });
            continue;
        }
        for (b2Body* other : wakeable) {
            if (other == &body || !other->IsEnabled()) continue;
            for (const b2Fixture* near = other->GetFixtureList(); near; near = near->GetNext())
                if (b2TestOverlap(broadPhaseBoxOf(world, *near), box)) {
                    other->SetAwake(true);
                    break;
                }
        }
    }
}

void PhysicsWorld::Impl::teleport(BodyRecord& record, Vec2 position, float angleRadians) {
    if (record.waiting.pending()) unfile(record.waiting);
    b2Body& body = *record.body;
    body.SetTransform(toBox2d(position), angleRadians);
    // A teleported body must re-check its contacts on the next step, not when something nudges it. Its
    // contact list still holds the contacts it had before the move, so those get woken too.
    wakeAround(body);
}

void PhysicsWorld::Impl::forgetShape(ShapeId shape) {
    triggers.forget(shape);
    std::erase_if(recorded, [shape](const ShapeContact& contact) { return contact.involves(shape); });
    registry.eraseShape(shape);
}

} // namespace starhop::physics
