#include "platform/physics/TriggerTracker.hpp"

#include "platform/physics/FixtureQuery.hpp"
#include "platform/physics/LayerRule.hpp"

#include <algorithm>
#include <iterator>

namespace starhop::physics {

namespace {

bool overlaps(const b2Fixture& a, const b2Fixture& b) {
    return b2TestOverlap(a.GetShape(), kOnlyChild, b.GetShape(), kOnlyChild, a.GetBody()->GetTransform(),
                         b.GetBody()->GetTransform());
}

} // namespace

void TriggerTracker::forget(ShapeId shape) {
    triggers_.erase(shape);
    std::erase_if(touching_,
                  [shape](const Pair& pair) { return pair.first == shape || pair.second == shape; });
}

void TriggerTracker::endPairsOf(ShapeId shape, const Registry& registry, std::vector<ContactEvent>& out) {
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first == shape || it->second == shape) {
            report(false, *it, registry, out);
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
}

void TriggerTracker::update(const b2World& world, const Registry& registry, std::vector<ContactEvent>& out) {
    std::set<Pair> now = overlapping(world, registry);
    std::vector<Pair> ended;
    std::set_difference(touching_.begin(), touching_.end(), now.begin(), now.end(),
                        std::back_inserter(ended));
    std::vector<Pair> begun;
    std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(begun));
    for (const Pair& pair : ended)
        report(false, pair, registry, out);
    for (const Pair& pair : begun)
        report(true, pair, registry, out);
    touching_ = std::move(now);
}

std::set<TriggerTracker::Pair> TriggerTracker::overlapping(const b2World& world,
                                                           const Registry& registry) const {
    std::set<Pair> found;
    for (ShapeId triggerId : triggers_) {
        const ShapeRecord* record = registry.shape(triggerId);
        if (!record) continue;
        const b2Fixture& trigger = *record->fixture;
        const b2Body* body = trigger.GetBody();
        if (!body->IsEnabled()) continue;
        forEachFixtureNear(world, trigger.GetAABB(kOnlyChild), [&](const b2Fixture& other) {
            const b2Body* otherBody = other.GetBody();
            if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return;
            if (!layersMeet(record->layers, registry.layersOf(other)) || !overlaps(trigger, other)) return;
            ShapeId otherId = Registry::idOf(other);
            found.insert(std::minmax(triggerId, otherId));
        });
    }
    return found;
}

void TriggerTracker::report(bool begins, const Pair& pair, const Registry& registry,
                            std::vector<ContactEvent>& out) const {
    const ShapeRecord* a = registry.shape(pair.first);
    const ShapeRecord* b = registry.shape(pair.second);
    if (a && b) out.push_back(registry.describe(begins, *a->fixture, *b->fixture));
}

} // namespace starhop::physics
