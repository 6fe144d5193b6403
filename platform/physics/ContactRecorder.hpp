#pragma once
// Buffers Box2D's begin/end callbacks as shape contacts. Box2D calls them inside Step() and also from
// SetEnabled, DestroyFixture and DestroyBody between steps; all of them land in the same buffer, which
// the next step() publishes. Nothing here touches the world, so no body is created or destroyed while
// Box2D is in the middle of a callback. Before each contact is solved, the seams of a floor made of
// separate boxes are left out (FloorSeams.hpp).
#include "platform/physics/FloorSeams.hpp"
#include "platform/physics/Registry.hpp"
#include "platform/physics/ShapeContact.hpp"

#include <box2d/box2d.h>
#include <vector>

namespace starhop::physics {

class ContactRecorder : public b2ContactListener {
public:
    explicit ContactRecorder(std::vector<ShapeContact>& buffer) : buffer_(buffer) {}

    void BeginContact(b2Contact* contact) override { record(true, *contact); }
    void EndContact(b2Contact* contact) override { record(false, *contact); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (isFloorSeam(*contact)) contact->SetEnabled(false);
    }

private:
    void record(bool begins, const b2Contact& contact) {
        const b2Fixture& a = *contact.GetFixtureA();
        const b2Fixture& b = *contact.GetFixtureB();
        buffer_.push_back({.begins = begins,
                           .trigger = a.IsSensor() || b.IsSensor(),
                           .a = Registry::idOf(a),
                           .b = Registry::idOf(b)});
    }

    std::vector<ShapeContact>& buffer_;
};

} // namespace starhop::physics
