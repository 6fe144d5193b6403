// Changing a shape where it is, so that the contacts that go on through the change report nothing.
// Replacing the fixture would end every contact it has and begin them again on the next step: a
// crouching character would land on the ground again, and bounce again off a springboard.
#include "platform/physics/PhysicsWorld.hpp"

#include "platform/physics/PhysicsWorldImpl.hpp"
#include "platform/physics/ShapeRules.hpp"

#include <vector>

namespace starhop::physics {

namespace {

ShapeDef::Kind kindOf(const b2Fixture& fixture) {
    return fixture.GetType() == b2Shape::e_circle ? ShapeDef::Kind::Circle : ShapeDef::Kind::Box;
}

void setGeometry(b2Fixture& fixture, const ShapeDef& def) {
    if (def.kind == ShapeDef::Kind::Box) {
        static_cast<b2PolygonShape*>(fixture.GetShape())
            ->SetAsBox(def.halfSize.x, def.halfSize.y, toBox2d(def.offset), 0.0f);
    } else {
        auto* circle = static_cast<b2CircleShape*>(fixture.GetShape());
        circle->m_p = toBox2d(def.offset);
        circle->m_radius = def.radius;
    }
}

b2Fixture& otherFixture(b2Contact& contact, const b2Fixture& fixture) {
    return contact.GetFixtureA() == &fixture ? *contact.GetFixtureB() : *contact.GetFixtureA();
}

std::vector<b2Contact*> contactsOf(b2Fixture& fixture) {
    std::vector<b2Contact*> contacts;
    for (b2ContactEdge* edge = fixture.GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        if (contact.GetFixtureA() == &fixture || contact.GetFixtureB() == &fixture)
            contacts.push_back(&contact);
    }
    return contacts;
}

} // namespace

void PhysicsWorld::reshape(ShapeId shape, const ShapeDef& def) {
    ShapeRecord* found = impl_->registry.shape(shape);
    if (!found || !isValidShape(def)) return;
    ShapeRecord& record = *found;
    impl_->placeWaiting(record.body);
    b2Fixture& fixture = *record.fixture;
    if (kindOf(fixture) != def.kind) return;
    b2Body& body = *fixture.GetBody();
    const bool turnsKind = fixture.IsSensor() != def.isTrigger;

    if (turnsKind) {
        // A contact with a solid shape changes kind, so it ends now, reported as the old kind by the
        // next step; the broad phase pairs the two again on that step, and the new contact begins as
        // the new kind if they still meet. Box2D 2.4 hands out its contact manager only as const, yet has
        // no other way to end a single contact; the manager is not const itself, and ending a contact
        // between steps is what DestroyFixture does with it too.
        b2ContactManager& contacts = const_cast<b2ContactManager&>(impl_->world.GetContactManager());
        for (b2Contact* contact : contactsOf(fixture)) {
            if (!otherFixture(*contact, fixture).IsSensor()) contacts.Destroy(contact);
        }
    }

    setGeometry(fixture, def);
    fixture.SetSensor(def.isTrigger);
    fixture.SetDensity(densityOf(def));
    fixture.SetFriction(def.friction);
    fixture.SetRestitution(def.restitution);
    record.layers = layersOf(def);
    // Box2D mixes friction and restitution into a contact when it starts; the ones going on take the
    // new values too, not only the ones that start after the change.
    for (b2Contact* contact : contactsOf(fixture)) {
        contact->ResetFriction();
        contact->ResetRestitution();
    }
    // The filter judges the contacts that go on against the new layers, and the broad phase pairs the
    // shape with whatever its new layers or its new kind let it meet.
    fixture.Refilter();
    // Box2D fits a fixture's broad-phase box to its shape only when the body moves: placing the body
    // where it already is fits the box to the new size, and makes the next step look for new pairs.
    body.SetTransform(body.GetPosition(), body.GetAngle());
    impl_->applyMass(*impl_->registry.body(record.body));

    if (turnsKind && body.GetType() != b2_dynamicBody) {
        if (def.isTrigger)
            impl_->triggers.watch(shape);
        else
            impl_->triggers.unwatch(shape);
    }
    // Box2D updates a contact only while one side is awake: a sleeping character would never notice
    // the platform under it turn into a trigger.
    impl_->wakeAround(body);
}

} // namespace starhop::physics
