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

OwnerId Registry::shapeOwner(ShapeId id) const {
    if (const ShapeRecord* record = shape(id)) return record->owner;
    const auto gone = departed.find(id);
    return gone == departed.end() ? 0 : gone->second.first;
}

OwnerId Registry::bodyOwner(ShapeId id) const {
    if (const ShapeRecord* shapeRecord = shape(id)) {
        const BodyRecord* bodyRecord = body(shapeRecord->body);
        return bodyRecord ? bodyRecord->owner : 0;
    }
    const auto gone = departed.find(id);
    return gone == departed.end() ? 0 : gone->second.second;
}

ShapeLayers Registry::layersOf(ShapeId id) const {
    const ShapeRecord* record = shape(id);
    return record ? record->layers : ShapeLayers{};
}

ContactEvent Registry::describe(const ShapeContact& contact) const {
    using Kind = ContactEvent::Kind;
    const Kind kind = contact.trigger ? (contact.begins ? Kind::TriggerBegin : Kind::TriggerEnd)
                                      : (contact.begins ? Kind::CollisionBegin : Kind::CollisionEnd);
    return ContactEvent{kind, bodyOwner(contact.a), shapeOwner(contact.a), bodyOwner(contact.b),
                        shapeOwner(contact.b)};
}

} // namespace starhop::physics
