/*
 * Finds where triggers start and stop overlapping shapes when neither body is dynamic, pairs for
 * which Box2D makes no contacts. Bodies are marked as touched between updates; update adds the
 * movers that have velocity, refreshes the trigger boxes in a tree of their own, and gathers the
 * pairs those bodies hold or might now form. Each pair is tested and compared with the touching
 * set, and the differences go out as contact changes. The touching set, its index by body and the
 * count held for each body change together, through begin and end.
 */
#include "platform/physics/TriggerTracker.hpp"

#include "platform/physics/FixtureQuery.hpp"
#include "platform/physics/LayerRule.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace starhop::physics {

namespace {

// Where a box standing square (its body not turned, its sides along the axes) is, in the world.
std::optional<b2AABB> squareBoxOf(const b2Fixture& fixture) {
    const b2Transform& at = fixture.GetBody()->GetTransform();
    // The comparison is exact on purpose: even a slight turn means the corners no longer give the
    // sides, and the pair takes the full test instead.
    if (fixture.GetType() != b2Shape::e_polygon || at.q.s != 0.0f || at.q.c != 1.0f) return std::nullopt;
    const auto& box = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    if (box.m_count != 4) return std::nullopt;
    b2AABB out{at.p + box.m_vertices[0], at.p + box.m_vertices[0]};
    for (int32 i = 0; i < box.m_count; ++i) {
        // A side along an axis has a normal with one part zero; a normal with both parts set
        // belongs to a slanted side, so this four-cornered shape is no upright box.
        if (box.m_normals[i].x != 0.0f && box.m_normals[i].y != 0.0f) return std::nullopt;
        out.Combine(b2AABB{at.p + box.m_vertices[i], at.p + box.m_vertices[i]});
    }
    return out;
}

// How far two square boxes must reach into each other for a test to be needless: many times what
// rounding could take from an overlap that deep.
constexpr float kWellInside = 0.05f;

// The same test Box2D applies to its own trigger contacts, skin included, so both agree on touching.
// A trigger inside a zone, both square to the axes, is most of the pairs that go on: those overlap
// well inside their edges, and need no search for the nearest points.
bool overlaps(const b2Fixture& a, const b2Fixture& b) {
    if (const auto boxA = squareBoxOf(a)) {
        if (const auto boxB = squareBoxOf(b)) {
            // Negative when the boxes are apart. Spans 0 to 2 and 1.5 to 4 give 2 - 1.5 = 0.5,
            // well inside; spans 0 to 2 and 1.98 to 4 give 0.02, which is left to the full test
            // below.
            const float acrossX = std::min(boxA->upperBound.x, boxB->upperBound.x) -
                                  std::max(boxA->lowerBound.x, boxB->lowerBound.x);
            const float acrossY = std::min(boxA->upperBound.y, boxB->upperBound.y) -
                                  std::max(boxA->lowerBound.y, boxB->lowerBound.y);
            if (acrossX > kWellInside && acrossY > kWellInside) return true;
        }
    }
    return b2TestOverlap(a.GetShape(), kOnlyChild, b.GetShape(), kOnlyChild, a.GetBody()->GetTransform(),
                         b.GetBody()->GetTransform());
}

// Every tracked pair holds a trigger, so it starts and stops as a trigger contact.
ShapeContact contactOf(bool begins, const std::pair<ShapeId, ShapeId>& pair) {
    return {.begins = begins, .trigger = true, .a = pair.first, .b = pair.second};
}

bool movesByItself(const b2Body& body) {
    return body.GetLinearVelocity().LengthSquared() > 0.0f || body.GetAngularVelocity() != 0.0f;
}

} // namespace

// The single test on the overall box comes first, so an area away from it costs no walk over the
// boxes. Touching it is not enough, as the area may lie in a gap between them.
bool TriggerTracker::Boxes::landIn(const b2AABB& area) const {
    return b2TestOverlap(all, area) && std::any_of(boxes.begin(), boxes.end(), [&](const b2AABB& box) {
               return b2TestOverlap(box, area);
           });
}

// The flag by id lets a body be marked many times between updates and still be listed once,
// without searching the list.
void TriggerTracker::touched(BodyId body) {
    if (touchedById_.size() <= body) touchedById_.resize(body + 1, false);
    if (touchedById_[body]) return;
    touchedById_[body] = true;
    touched_.push_back(body);
}

// Only marks the shape as tracked. Its box enters the tree when an update next places the boxes of
// its body, so the body must also be touched or be a mover. Watching a tracked shape again keeps
// the box it has.
void TriggerTracker::watch(ShapeId trigger) {
    if (boxOf_.size() <= trigger) boxOf_.resize(trigger + 1, kUntracked);
    if (boxOf_[trigger] == kUntracked) boxOf_[trigger] = kNoBox;
}

// Leaves the shape's touching pairs in place. If the other shape is not tracked either, the next
// update that looks at such a pair finds it no longer touching and reports its end, which needs
// one of the two bodies to be touched.
void TriggerTracker::unwatch(ShapeId shape) {
    if (!isTracked(shape)) return;
    if (boxOf_[shape] != kNoBox) {
        triggerBoxes_.DestroyProxy(boxOf_[shape]);
        ++boxesRemoved_;
    }
    boxOf_[shape] = kUntracked;
}

// Drops the shape's pairs without reporting their ends, unlike endPairsOf. They are collected
// first because end erases from the map being walked.
void TriggerTracker::forget(ShapeId shape) {
    unwatch(shape);
    std::vector<Pair> gone;
    for (const auto& [pair, bodies] : touching_)
        if (pair.first == shape || pair.second == shape) gone.push_back(pair);
    for (const Pair& pair : gone)
        end(pair);
}

// Both shapes must still be registered, as their records are read unchecked. The body ids are
// stored with the pair so that end can undo this without the registry.
void TriggerTracker::begin(const Registry& registry, const Pair& pair) {
    const BodyId a = registry.shape(pair.first)->body;
    const BodyId b = registry.shape(pair.second)->body;
    touching_.emplace(pair, std::pair{a, b});
    if (pairsHeld_.size() <= std::max(a, b)) pairsHeld_.resize(std::max(a, b) + 1, 0);
    touchingByBody_.emplace(a, pair);
    ++pairsHeld_[a];
    if (b != a) {
        touchingByBody_.emplace(b, pair);
        ++pairsHeld_[b];
    }
}

void TriggerTracker::end(const Pair& pair) {
    const auto found = touching_.find(pair);
    if (found == touching_.end()) return;
    for (BodyId body : {found->second.first, found->second.second}) {
        const auto [from, to] = touchingByBody_.equal_range(body);
        // A body has one entry for each pair it holds, so only the entry naming this pair may go.
        // The loop must stop after the erase, which invalidates the iterator.
        for (auto it = from; it != to; ++it)
            if (it->second == pair) {
                touchingByBody_.erase(it);
                --pairsHeld_[body];
                break;
            }
    }
    touching_.erase(found);
}

// Clears the body from the touched list and the movers only; pairs are dropped by shape, through
// forget or endPairsOf.
void TriggerTracker::forgetBody(BodyId body) {
    if (body < touchedById_.size() && touchedById_[body]) {
        std::erase(touched_, body);
        touchedById_[body] = false;
    }
    movers_.erase(body);
}

// Reports an end for each pair the shape holds, then drops it. The shape itself stays tracked.
void TriggerTracker::endPairsOf(ShapeId shape, std::vector<ShapeContact>& out) {
    std::vector<Pair> ending;
    for (const auto& [pair, bodies] : touching_)
        if (pair.first == shape || pair.second == shape) ending.push_back(pair);
    for (const Pair& pair : ending) {
        out.push_back(contactOf(false, pair));
        end(pair);
    }
}

void TriggerTracker::update(const b2World& world, const Registry& registry, std::vector<ShapeContact>& out) {
    // These two describe a single update, so they are cleared before the early return: an update
    // with nothing moved leaves them empty.
    stillTriggersPlaced_.clear();
    boxesChanged_.clear();
    // In id order, each once.
    std::vector<BodyId> moved;
    moved.swap(touched_);
    for (BodyId id : moved)
        touchedById_[id] = false;
    // A mover with velocity counts as moved without anyone touching it; one at rest is looked at
    // only if it was touched.
    for (BodyId id : movers_)
        if (const BodyRecord* record = registry.body(id); record && movesByItself(*record->body))
            moved.push_back(id);
    if (moved.empty()) return;
    std::sort(moved.begin(), moved.end());
    moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
    // Must come before the pairs are gathered, since that search reads the tree of trigger boxes
    // and would miss triggers at their new places.
    placeTriggerBoxes(registry, moved);

    std::vector<Pair> ended;
    std::vector<Pair> begun;
    for (const Pair& pair : pairsToLookAt(world, registry, moved)) {
        const bool was = touching_.count(pair) != 0;
        const bool is = touching(registry, pair);
        if (was && !is) ended.push_back(pair);
        if (is && !was) begun.push_back(pair);
    }
    // Ends are reported before begins, and each group follows pair order because the pairs come
    // sorted, so the output is reproducible.
    for (const Pair& pair : ended) {
        out.push_back(contactOf(false, pair));
        end(pair);
    }
    for (const Pair& pair : begun) {
        out.push_back(contactOf(true, pair));
        begin(registry, pair);
    }
}

// Shapes of one body never pair, and a dynamic body on either side leaves the pair to Box2D.
bool TriggerTracker::tracks(const b2Fixture& a, const b2Fixture& b) const {
    return a.GetBody() != b.GetBody() && a.GetBody()->GetType() != b2_dynamicBody &&
           b.GetBody()->GetType() != b2_dynamicBody &&
           (isTracked(Registry::idOf(a)) || isTracked(Registry::idOf(b)));
}

void TriggerTracker::placeTriggerBoxes(const Registry& registry, const std::vector<BodyId>& moved) {
    auto place = [&](BodyId id) {
        const BodyRecord* record = registry.body(id);
        // A disabled body's shapes have no box of their own; enabling it touches it again.
        if (!record || !record->body->IsEnabled()) return;
        for (const b2Fixture* fixture = record->body->GetFixtureList(); fixture;
             fixture = fixture->GetNext()) {
            const ShapeId trigger = Registry::idOf(*fixture);
            if (!isTracked(trigger)) continue;
            const b2AABB& box = fixture->GetAABB(kOnlyChild);
            int32& proxy = boxOf_[trigger];
            bool changed = true;
            // The tree's user data holds the trigger's id itself, not a pointer to anything;
            // forEachTriggerNear casts it back.
            if (proxy == kNoBox)
                proxy = triggerBoxes_.CreateProxy(box, reinterpret_cast<void*>(uintptr_t(trigger)));
            else
                changed = triggerBoxes_.MoveProxy(proxy, box, b2Vec2_zero);
            if (changed) boxesChanged_.add(triggerBoxes_.GetFatAABB(proxy));
            if (record->body->GetType() == b2_staticBody) stillTriggersPlaced_.add(box);
        }
    };
    for (BodyId id : moved)
        place(id);
    // The moved bodies were placed above, so only the other movers remain. The binary search
    // relies on update having sorted the list.
    for (BodyId id : movers_)
        if (!std::binary_search(moved.begin(), moved.end(), id)) place(id);
}

// Visits by the tree's enlarged boxes, so a trigger slightly outside the area may turn up; the
// caller must still test the shapes.
template <class Visit> void TriggerTracker::forEachTriggerNear(const b2AABB& area, Visit&& visit) const {
    struct Adapter {
        const b2DynamicTree& tree;
        Visit& visit;
        bool QueryCallback(int32 box) {
            visit(ShapeId(reinterpret_cast<uintptr_t>(tree.GetUserData(box))));
            return true;
        }
    };
    Adapter adapter{triggerBoxes_, visit};
    triggerBoxes_.Query(&adapter, area);
}

namespace {
// How far the area may grow before it touches the box: its widest gap to it along either axis.
float gapBetween(const b2AABB& box, const b2AABB& area) {
    // Boxes overlap only when they do so on both axes, so the wider gap decides. A box 3 away
    // along x and 1 along y gives 3. Overlap gives a negative gap, raised to 0 below.
    const float gap =
        std::max(std::max(box.lowerBound.x - area.upperBound.x, area.lowerBound.x - box.upperBound.x),
                 std::max(box.lowerBound.y - area.upperBound.y, area.lowerBound.y - box.upperBound.y));
    return std::max(gap, 0.0f);
}

b2AABB grownBy(const b2AABB& area, float by) {
    b2AABB around = area;
    around.lowerBound -= b2Vec2(by, by);
    around.upperBound += b2Vec2(by, by);
    return around;
}
} // namespace

// Returns at most upTo, and exactly that when none of the boxes is within reach. With upTo 5 and
// gaps of 2 and 7 the room is 2. The proxies must still be in the tree, as their boxes are read
// from it.
float TriggerTracker::clearanceAmong(const std::vector<int32>& boxes, const b2AABB& area, float upTo) const {
    const b2AABB around = grownBy(area, upTo);
    float room = upTo;
    for (int32 proxy : boxes) {
        const b2AABB& box = triggerBoxes_.GetFatAABB(proxy);
        if (b2TestOverlap(box, around)) room = std::min(room, gapBetween(box, area));
    }
    return room;
}

// Replaces whatever out held. The proxies listed stay usable only until unwatch destroys one of
// them, which boxesRemoved_ counts.
void TriggerTracker::boxesTouching(const b2AABB& area, std::vector<int32>& out) const {
    struct Collect {
        std::vector<int32>& out;
        bool QueryCallback(int32 proxy) {
            out.push_back(proxy);
            return true;
        }
    };
    out.clear();
    Collect collect{out};
    triggerBoxes_.Query(&collect, area);
}

std::vector<TriggerTracker::Pair> TriggerTracker::pairsToLookAt(const b2World& world,
                                                                const Registry& registry,
                                                                const std::vector<BodyId>& moved) const {
    std::vector<Pair> pairs;
    // Pairs already held are added whatever the distance; a search around the new place alone
    // would miss those that have just parted, and their ends would go unreported.
    for (BodyId id : moved) {
        const auto [from, to] = touchingByBody_.equal_range(id);
        for (auto it = from; it != to; ++it)
            pairs.push_back(it->second);
    }
    for (BodyId id : moved) {
        const BodyRecord* record = registry.body(id);
        // A disabled body has no place in the broad phase: it meets nothing, and its pairs end.
        if (!record || !record->body->IsEnabled()) continue;
        // Pairs with a dynamic body stay with Box2D.
        if (record->body->GetType() == b2_dynamicBody) continue;
        for (const b2Fixture* fixture = record->body->GetFixtureList(); fixture;
             fixture = fixture->GetNext()) {
            const ShapeId shape = Registry::idOf(*fixture);
            const b2AABB& box = fixture->GetAABB(kOnlyChild);
            // A trigger can meet a solid shape or another trigger, so it searches the whole broad
            // phase. A shape that is not tracked can pair only with triggers, and searches just
            // their tree.
            if (isTracked(shape)) {
                forEachFixtureNear(world, box, [&](const b2Fixture& other) {
                    // The lower id goes first, so shapes 7 and 3 make the pair (3, 7) whichever of
                    // them found the other.
                    if (tracks(*fixture, other)) pairs.push_back(std::minmax(shape, Registry::idOf(other)));
                });
                continue;
            }
            forEachTriggerNear(box, [&](ShapeId trigger) {
                const ShapeRecord* other = registry.shape(trigger);
                if (other && tracks(*fixture, *other->fixture)) pairs.push_back(std::minmax(shape, trigger));
            });
        }
    }
    // When both bodies moved, or a held pair is also near, the same pair is gathered more than
    // once; sorting brings the copies together for unique to drop.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

// A shape no longer registered, a disabled body or a pair no longer tracked counts as not
// touching, which is how update comes to end it. The geometric test is last because it costs the
// most.
bool TriggerTracker::touching(const Registry& registry, const Pair& pair) const {
    const ShapeRecord* a = registry.shape(pair.first);
    const ShapeRecord* b = registry.shape(pair.second);
    if (!a || !b) return false;
    const b2Fixture& fixtureA = *a->fixture;
    const b2Fixture& fixtureB = *b->fixture;
    return fixtureA.GetBody()->IsEnabled() && fixtureB.GetBody()->IsEnabled() && tracks(fixtureA, fixtureB) &&
           layersMeet(a->layers, b->layers) && overlaps(fixtureA, fixtureB);
}

} // namespace starhop::physics
