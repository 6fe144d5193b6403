#include "platform/physics/Registry.hpp"

namespace starhop::physics {

const BodyRecord* Registry::body(BodyId id) const {
    auto found = bodies.find(id);
    return found == bodies.end() ? nullptr : &found->second;
}

const ShapeRecord* Registry::shape(ShapeId id) const {
    auto found = shapes.find(id);
    return found == shapes.end() ? nullptr : &found->second;
}

OwnerId Registry::shapeOwner(const b2Fixture& fixture) const {
    const ShapeRecord* record = shape(idOf(fixture));
    return record ? record->owner : 0;
}

OwnerId Registry::bodyOwner(const b2Fixture& fixture) const {
    const ShapeRecord* shapeRecord = shape(idOf(fixture));
    const BodyRecord* bodyRecord = shapeRecord ? body(shapeRecord->body) : nullptr;
    return bodyRecord ? bodyRecord->owner : 0;
}

ShapeLayers Registry::layersOf(const b2Fixture& fixture) const {
    const ShapeRecord* record = shape(idOf(fixture));
    return record ? record->layers : ShapeLayers{};
}

ContactEvent Registry::describe(bool begins, const b2Fixture& a, const b2Fixture& b) const {
    using Kind = ContactEvent::Kind;
    const bool trigger = a.IsSensor() || b.IsSensor();
    Kind kind = trigger ? (begins ? Kind::TriggerBegin : Kind::TriggerEnd)
                        : (begins ? Kind::CollisionBegin : Kind::CollisionEnd);
    return ContactEvent{kind, bodyOwner(a), shapeOwner(a), bodyOwner(b), shapeOwner(b)};
}

} // namespace starhop::physics
