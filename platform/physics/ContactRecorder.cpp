/*
 * Appends each contact's begin or end to the shared buffer as a ShapeContact, unless silenced.
 */
#include "platform/physics/ContactRecorder.hpp"

namespace starhop::physics {

void ContactRecorder::record(bool begins, const b2Contact& contact) {
    if (silenced_) return;
    buffer_.push_back(registry_.describe(begins, *contact.GetFixtureA(), *contact.GetFixtureB()));
}

} // namespace starhop::physics
