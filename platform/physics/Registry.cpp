/*
 * Stores body and shape records in ordered maps and mirrors each in a vector of pointers indexed
 * by id. Adding and erasing go through one pair of helpers, which keep map and vector in step.
 * Owner look-ups try the live record first and then the departed owners, so a contact can still be
 * described after its shape has gone.
 */
#include "platform/physics/Registry.hpp"

namespace starhop::physics {

namespace {
// Returns the record inside the map, whose address holds until that id is erased. An id already
// present is overwritten in place.
template <class Record>
Record& indexed(std::map<uint32_t, Record>& records, std::vector<Record*>& byId, uint32_t id,
                const Record& record) {
    Record& stored = records.insert_or_assign(id, record).first->second;
    // Ids skipped on the way read as null: adding id 5 to an empty index makes six slots, with 0
    // to 4 null.
    if (byId.size() <= id) byId.resize(id + 1, nullptr);
    byId[id] = &stored;
    return stored;
}

template <class Record>
void unindexed(std::map<uint32_t, Record>& records, std::vector<Record*>& byId, uint32_t id) {
    records.erase(id);
    // The erase above has freed the record, so its slot must be cleared or look-ups would return a
    // dangling pointer.
    if (id < byId.size()) byId[id] = nullptr;
}
} // namespace

BodyRecord& Registry::addBody(BodyId id, const BodyRecord& record) {
    return indexed(bodies, bodyById_, id, record);
}

void Registry::eraseBody(BodyId id) {
    unindexed(bodies, bodyById_, id);
}

ShapeRecord& Registry::addShape(ShapeId id, const ShapeRecord& record) {
    return indexed(shapes, shapeById_, id, record);
}

void Registry::eraseShape(ShapeId id) {
    unindexed(shapes, shapeById_, id);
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
    // With the shape's record gone, its body can't be looked up, so the body's owner comes from
    // the second half of the departed pair.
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
