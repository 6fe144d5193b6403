#pragma once
// Box2D never pairs two bodies that are both static or kinematic, so a bullet trigger moved by
// setTransform would pass through the ground unseen. The tracker covers exactly those pairs: it tests
// triggers on non-dynamic bodies against the non-dynamic shapes near them and reports the pairs that
// started or stopped overlapping. Pairs with a dynamic body stay with Box2D.
//
// Two shapes that both stand still cannot start or stop overlapping, so only bodies that moved since
// the last update are looked at: those placed by setTransform, re-enabled, disabled or reshaped (each
// marked with touched()), and kinematic bodies while they have a velocity. A level full of still
// triggers and still ground costs nothing per step.
//
// A moved solid shape can only meet triggers, so it looks for them in a tree of the tracked triggers'
// boxes alone rather than among everything the level holds; a moved trigger looks in Box2D's own tree.
//
// It runs at the start of each step, on the positions Box2D's own contact update sees in that same
// step, so a kinematic bullet and a dynamic one flying side by side report on the same step.
#include "platform/physics/Registry.hpp"
#include "platform/physics/ShapeContact.hpp"

#include <box2d/box2d.h>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace starhop::physics {

class TriggerTracker {
public:
    // Starts tracking a trigger shape that sits on a static or kinematic body. Its body must be
    // touched (as adding or reshaping a shape does) for the next update to place its box.
    void watch(ShapeId trigger);
    // Stops tracking a shape that stopped being a trigger but stays in the world: the next update
    // ends its pairs with events, except those another tracked trigger still sees.
    void unwatch(ShapeId shape);
    // Stops tracking the shape as a trigger and drops its pairs without events.
    void forget(ShapeId shape);
    // Ends the shape's pairs now, reporting an end for each.
    void endPairsOf(ShapeId shape, std::vector<ShapeContact>& out);

    // The body moved, changed a shape, or was enabled or disabled: its pairs are looked at again.
    void touched(BodyId body);
    // A kinematic body, which moves by itself while it has a velocity.
    void addMover(BodyId body) { movers_.insert(body); }
    // Whether a shape of the body overlaps a tracked trigger, or is one that overlaps a shape.
    bool holdsPairs(BodyId body) const { return body < pairsHeld_.size() && pairsHeld_[body] != 0; }
    // How far the area may grow (up to upTo) with no box of a tracked trigger, where the last update
    // placed them, touching it; 0 when one touches the area itself. It looks only at the boxes named:
    // a list from boxesTouching, still whole, of an area holding this one grown by upTo.
    float clearanceAmong(const std::vector<int32>& boxes, const b2AABB& area, float upTo) const;
    // The boxes of tracked triggers touching the area. The list stays whole, holding every box that
    // touches the area, while no box is removed (boxesRemoved() is unchanged) and no box that an
    // update since changed lands in the area (boxChangedIn, asked after each update).
    void boxesTouching(const b2AABB& area, std::vector<int32>& out) const;
    uint64_t boxesRemoved() const { return boxesRemoved_; }
    bool boxChangedIn(const b2AABB& area) const { return boxesChanged_.landIn(area); }
    // Whether a box the last update gave to a trigger on a static body (a new one, a moved one) lands
    // in the area: an area found clear of triggers stays clear while none does. Kinematic triggers
    // move by themselves; whoever looks for triggers looks for those apart.
    bool stillTriggerPlacedIn(const b2AABB& area) const { return stillTriggersPlaced_.landIn(area); }
    // The bodies touched since the last update, whose pairs it will look at.
    const std::vector<BodyId>& touchedBodies() const { return touched_; }
    // The body leaves the world (its shapes are forgotten one by one).
    void forgetBody(BodyId body);

    void update(const b2World& world, const Registry& registry, std::vector<ShapeContact>& out);

private:
    using Pair = std::pair<ShapeId, ShapeId>; // lower id first, so each pair is found once

    // Fits the boxes of the tracked triggers on the moved bodies and on kinematic bodies (which move
    // within steps, and may have stopped since) to where their shapes are now.
    void placeTriggerBoxes(const Registry& registry, const std::vector<BodyId>& moved);
    // The pairs whose overlap may have changed: those of moved bodies, held now or near them now.
    // Sorted, each once.
    std::vector<Pair> pairsToLookAt(const b2World& world, const Registry& registry,
                                    const std::vector<BodyId>& moved) const;
    // Every tracked trigger whose box touches the area.
    template <class Visit> void forEachTriggerNear(const b2AABB& area, Visit&& visit) const;
    bool touching(const Registry& registry, const Pair& pair) const;
    bool tracks(const b2Fixture& a, const b2Fixture& b) const;
    void begin(const Registry& registry, const Pair& pair);
    void end(const Pair& pair);

    static constexpr int32 kNoBox = b2_nullNode;
    static constexpr int32 kUntracked = b2_nullNode - 1;
    bool isTracked(ShapeId shape) const { return shape < boxOf_.size() && boxOf_[shape] != kUntracked; }
    // By shape id: the box of a tracked trigger in triggerBoxes_ once its body has been enabled, kNoBox
    // before, kUntracked for any other shape.
    std::vector<int32> boxOf_;
    b2DynamicTree triggerBoxes_;
    // The pairs that overlap, with the bodies they were found on, and the same pairs by body, so a
    // moved body finds its own pairs without looking at the others.
    std::map<Pair, std::pair<BodyId, BodyId>> touching_;
    std::multimap<BodyId, Pair> touchingByBody_;
    std::vector<uint32_t> pairsHeld_; // how many of those pairs each body holds, by id (asked every step)
    std::vector<BodyId> touched_;     // once each, as they were touched
    std::vector<bool> touchedById_;   // whether each is in touched_
    std::set<BodyId> movers_;
    // Boxes, with the box holding them all.
    struct Boxes {
        std::vector<b2AABB> boxes;
        b2AABB all{b2Vec2(b2_maxFloat, b2_maxFloat), b2Vec2(-b2_maxFloat, -b2_maxFloat)};
        void add(const b2AABB& box) {
            boxes.push_back(box);
            all.Combine(box);
        }
        void clear() {
            boxes.clear();
            all = Boxes{}.all;
        }
        bool landIn(const b2AABB& area) const;
    };
    Boxes stillTriggersPlaced_;
    Boxes boxesChanged_; // by the last update, as the tree has them
    uint64_t boxesRemoved_ = 0;
};

} // namespace starhop::physics
