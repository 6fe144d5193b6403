#include "platform/physics/TriggerTracker.hpp"

#include "platform/physics/FixtureQuery.hpp"
#include "platform/physics/LayerRule.hpp"

#include <algorithm>
#include <iterator>

namespace starhop::physics {

namespace {

// The same test Box2D applies to its own trigger contacts, skin included, so both agree on touching.
bool overlaps(const b2Fixture& a, const b2Fixture& b) {
    return b2TestOverlap(a.GetShape(), kOnlyChild, b.GetShape(), kOnlyChild, a.GetBody()->GetTransform(),
                         b.GetBody()->GetTransform());
}

// Every tracked pair holds a trigger, so it starts and stops as a trigger contact.
ShapeContact contactOf(bool begins, const std::pair<ShapeId, ShapeId>& pair) {
    return {.begins = begins, .trigger = true, .a = pair.first, .b = pair.second};
}

} // namespace

void TriggerTracker::forget(ShapeId shape) {
    triggers_.erase(shape);
    std::erase_if(touching_,
                  [shape](const Pair& pair) { return pair.first == shape || pair.second == shape; });
}

void TriggerTracker::endPairsOf(ShapeId shape, std::vector<ShapeContact>& out) {
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first == shape || it->second == shape) {
            out.push_back(contactOf(false, *it));
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
}

void TriggerTracker::update(const b2World& world, const Registry& registry, std::vector<ShapeContact>& out) {
    std::set<Pair> now = overlapping(world, registry);
    std::vector<Pair> ended;
    std::set_difference(touching_.begin(), touching_.end(), now.begin(), now.end(),
                        std::back_inserter(ended));
    std::vector<Pair> begun;
    std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(begun));
    for (const Pair& pair : ended)
        out.push_back(contactOf(false, pair));
    for (const Pair& pair : begun)
        out.push_back(contactOf(true, pair));
    touching_ = std::move(now);
}

std::set<TriggerTracker::Pair> TriggerTracker::overlapping(const b2World& world,
                                                           const Registry& registry) const {
    std::set<Pair> found;
    for (ShapeId triggerId : triggers_) {
        // Every way a shape leaves the world forgets it here first, so the record is always there.
        const ShapeRecord& record = registry.shapes.at(triggerId);
        const b2Fixture& trigger = *record.fixture;
        const b2Body* body = trigger.GetBody();
        if (!body->IsEnabled()) continue;
        forEachFixtureNear(world, trigger.GetAABB(kOnlyChild), [&](const b2Fixture& other) {
            const b2Body* otherBody = other.GetBody();
            if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return;
            if (!layersMeet(record.layers, registry.layersOf(other)) || !overlaps(trigger, other)) return;
            found.insert(std::minmax(triggerId, Registry::idOf(other)));
        });
    }
    return found;
}

} // namespace starhop::physics
