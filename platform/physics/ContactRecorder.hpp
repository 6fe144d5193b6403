#pragma once
// Buffers Box2D's begin/end callbacks as engine events. Box2D calls them inside Step() and also from
// SetEnabled, DestroyFixture and DestroyBody between steps; all of them land in the same buffer, which
// the next step() reports first.
#include "platform/physics/Registry.hpp"

#include <box2d/box2d.h>
#include <vector>

namespace starhop::physics {

class ContactRecorder : public b2ContactListener {
public:
    ContactRecorder(const Registry& registry, std::vector<ContactEvent>& buffer)
        : registry_(registry), buffer_(buffer) {}

    void BeginContact(b2Contact* contact) override { record(true, *contact); }
    void EndContact(b2Contact* contact) override { record(false, *contact); }

    // While silenced, callbacks are dropped: a destroyed body's contacts end without events.
    void setSilenced(bool silenced) { silenced_ = silenced; }

private:
    void record(bool begins, const b2Contact& contact);

    const Registry& registry_;
    std::vector<ContactEvent>& buffer_;
    bool silenced_ = false;
};

} // namespace starhop::physics
