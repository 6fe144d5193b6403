// A teleport is made in Box2D just before the step that needs it, in the order teleports were asked
// for. Most of them are moving platforms, and a platform moved in Box2D costs a broad-phase update
// per step and a search of the trigger tracker, wherever it is. Far from anything that could meet it,
// where it stands changes nothing: Box2D pairs a static body only with bodies that are not static, the
// tracker pairs a solid shape only with triggers, and the probes look where they are asked to. So the
// teleport of a static body with solid shapes alone, touching nothing, goes on waiting while no body
// that is not static, and no trigger, comes within reach of where Box2D has it or of where it is to
// be (reach: what that body could cover in the step, its broad-phase margins included).
// It is made before a query of an area it spans, before anything else is done to the body, and on
// the first step it can no longer wait through. The body's position and angle read as its last
// teleport asked for.
#include "platform/physics/PhysicsWorldImpl.hpp"

#include "platform/physics/FixtureQuery.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace starhop::physics {

namespace {
// Box2D fattens each box by 0.1 and stretches a moving one four times its step ahead: what a step may
// bring into pairing range is well inside this skin plus six steps of the moving body's travel.
constexpr float kSkin = 0.5f;
constexpr float kStepsAhead = 6.0f;
// How far around a waiting body one look for still triggers clears.
constexpr float kClearance = 1.0f;
// How much farther out the boxes of triggers near it are listed, for the looks as it moves on.
constexpr float kTriggersNearBy = 2.0f;

b2AABB grown(const b2AABB& box, float by) {
    b2AABB out;
    out.lowerBound = box.lowerBound - b2Vec2(by, by);
    out.upperBound = box.upperBound + b2Vec2(by, by);
    return out;
}

// True when some fixture other than the waiting body's that is not on a static body, or is a
// trigger, has a broad-phase box touching the area: Box2D's whole tree asked.
bool anythingNear(const b2World& world, const b2Body& waiting, const b2AABB& area) {
    class Watcher : public b2QueryCallback {
    public:
        explicit Watcher(const b2Body& waiting) : waiting_(waiting) {}
        bool ReportFixture(b2Fixture* fixture) override {
            const b2Body* body = fixture->GetBody();
            if (body == &waiting_ || (body->GetType() == b2_staticBody && !fixture->IsSensor())) return true;
            found = true;
            return false;
        }
        bool found = false;

    private:
        const b2Body& waiting_;
    };
    Watcher watcher(waiting);
    world.QueryAABB(&watcher, area);
    return watcher.found;
}

// How far beyond its broad-phase box a body could reach within a step of this length.
float reachOf(const b2Body& body, float seconds) {
    if (body.GetType() == b2_staticBody) return kSkin;
    float speed = body.GetLinearVelocity().Length();
    if (const float turning = std::fabs(body.GetAngularVelocity()); turning > 0.0f) {
        // A turning body's corners sweep farther than its centre travels.
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            const b2AABB& box = f->GetAABB(kOnlyChild);
            const float corner = std::max((box.lowerBound - body.GetPosition()).Length(),
                                          (box.upperBound - body.GetPosition()).Length());
            speed = std::max(speed, body.GetLinearVelocity().Length() + turning * corner);
        }
    }
    return kSkin + kStepsAhead * speed * seconds;
}

// The broad-phase boxes of an enabled body, each grown by how far it could reach in the step.
void addReaches(const b2World& world, const b2Body& body, float seconds, std::vector<b2AABB>& out) {
    if (!body.IsEnabled()) return;
    const float reach = reachOf(body, seconds);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        out.push_back(grown(broadPhaseBoxOf(world, *fixture), reach));
}
} // namespace

namespace {
bool solidStaticAndEnabled(const b2Body& body) {
    if (body.GetType() != b2_staticBody || !body.IsEnabled() || !body.GetFixtureList()) return false;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        if (fixture->IsSensor()) return false;
    return true;
}

// How far from the body's origin its shapes reach, however it turns (boxes and circles).
float radiusOf(const b2Body& body) {
    float radius = 0.0f;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const b2Shape& shape = *fixture->GetShape();
        if (shape.GetType() == b2Shape::e_circle) {
            radius = std::max(radius, static_cast<const b2CircleShape&>(shape).m_p.Length() + shape.m_radius);
            continue;
        }
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        for (int32 i = 0; i < polygon.m_count; ++i)
            radius = std::max(radius, polygon.m_vertices[i].Length() + shape.m_radius);
    }
    return radius;
}
} // namespace

bool PhysicsWorld::Impl::canStayAway(BodyId id, const b2Body& body) const {
    return solidStaticAndEnabled(body) && !body.GetContactList() && !triggers.holdsPairs(id);
}

bool PhysicsWorld::Impl::canStayAway(const WaitingPose& pose) const {
    // Contacts and trigger pairs may end while it waits (whatever it touched being destroyed).
    return pose.solidStatic && !pose.body->GetContactList() && !triggers.holdsPairs(pose.id);
}

void PhysicsWorld::Impl::unfile(WaitingPose& pose) {
    WaitingPose* last = pending.back();
    pending[pose.pendingSlot] = last;
    last->pendingSlot = pose.pendingSlot;
    pending.pop_back();
    pose.pendingSlot = WaitingPose::kNotPending;
}

void PhysicsWorld::Impl::wait(BodyRecord& record, Vec2 position, float angleRadians) {
    ++askedToWait;
    b2Body& body = *record.body;
    WaitingPose& pose = record.waiting;
    if (!pose.pending()) {
        pose.pendingSlot = pending.size();
        pending.push_back(&pose);
        pose.id = static_cast<BodyId>(body.GetUserData().pointer);
        pose.body = &body;
        pose.solidStatic = solidStaticAndEnabled(body);
        // What it knew of triggers about it was kept up only while it waited.
        pose.clearKnown = false;
        pose.triggersNearKnown = false;
        pose.here.lowerBound = b2Vec2(b2_maxFloat, b2_maxFloat);
        pose.here.upperBound = -pose.here.lowerBound;
        // A disabled body's shapes have no broad-phase box.
        if (body.IsEnabled())
            for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
                pose.here.Combine(broadPhaseBoxOf(world, *fixture));
        pose.radius = radiusOf(body);
        pose.lastKnown = false;
    }
    pose.position = position;
    pose.angle = angleRadians;
    pose.turn = nextTurn++;
    pose.spanKnown = false;
    pose.roughKnown = false;
}

const b2AABB& PhysicsWorld::Impl::spanOf(WaitingPose& pose) const {
    if (pose.spanKnown) return pose.span;
    if (!pose.rotationKnown || std::memcmp(&pose.rotationAngle, &pose.angle, sizeof pose.angle) != 0) {
        pose.rotation = b2Rot(pose.angle);
        pose.rotationAngle = pose.angle;
        pose.rotationKnown = true;
    }
    const b2Transform to(toBox2d(pose.position), pose.rotation);
    pose.span.lowerBound = b2Min(to.p, pose.here.lowerBound);
    pose.span.upperBound = b2Max(to.p, pose.here.upperBound);
    pose.lastThere.lowerBound = pose.lastThere.upperBound = to.p;
    for (const b2Fixture* fixture = pose.body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB there;
        fixture->GetShape()->ComputeAABB(&there, to, kOnlyChild);
        pose.span.Combine(there);
        pose.lastThere.Combine(there);
    }
    pose.spanKnown = true;
    pose.lastPosition = pose.position;
    pose.lastAngle = pose.angle;
    pose.lastKnown = true;
    return pose.span;
}

const b2AABB& PhysicsWorld::Impl::roughSpanOf(WaitingPose& pose) const {
    if (pose.spanKnown || !pose.lastKnown) return spanOf(pose);
    if (pose.roughKnown) return pose.rough;
    // A turn by some angle moves a point at most that angle times its distance from the centre; moving
    // and turning round each coordinate by a few float steps of the sizes involved, which the margin
    // covers many times over.
    const float turned = std::min(std::fabs(pose.angle - pose.lastAngle), 2.0f);
    const float margin =
        pose.radius * turned +
        1e-4f * (1.0f + pose.radius + std::fabs(pose.position.x) + std::fabs(pose.position.y) +
                 std::fabs(pose.lastPosition.x) + std::fabs(pose.lastPosition.y));
    const b2Vec2 moved = toBox2d(pose.position) - toBox2d(pose.lastPosition);
    pose.rough.lowerBound =
        b2Min(pose.lastThere.lowerBound + moved - b2Vec2(margin, margin), pose.here.lowerBound);
    pose.rough.upperBound =
        b2Max(pose.lastThere.upperBound + moved + b2Vec2(margin, margin), pose.here.upperBound);
    pose.roughKnown = true;
    return pose.rough;
}

bool PhysicsWorld::Impl::clearOfStillTriggers(WaitingPose& pose, const b2AABB& area) const {
    if (pose.clearKnown && triggers.stillTriggerPlacedIn(pose.clearOfTriggers)) pose.clearKnown = false;
    if (pose.triggersNearKnown && (triggers.boxesRemoved() != pose.triggersNearRemovals ||
                                   triggers.boxChangedIn(pose.triggersNearArea)))
        pose.triggersNearKnown = false;
    return pose.clearKnown && pose.clearOfTriggers.Contains(area);
}

float PhysicsWorld::Impl::stillTriggerRoom(WaitingPose& pose, const b2AABB& area) const {
    const b2AABB around = grown(area, kClearance);
    if (!pose.triggersNearKnown || !pose.triggersNearArea.Contains(around)) {
        pose.triggersNearArea = grown(around, kTriggersNearBy);
        triggers.boxesTouching(pose.triggersNearArea, pose.triggerBoxesNear);
        pose.triggersNearRemovals = triggers.boxesRemoved();
        pose.triggersNearKnown = true;
    }
    return triggers.clearanceAmong(pose.triggerBoxesNear, area, kClearance);
}

bool PhysicsWorld::Impl::stillTriggerNear(WaitingPose& pose, const b2AABB& area) const {
    if (clearOfStillTriggers(pose, area)) return false;
    // A platform moves a little each step: one look clears it for the steps it takes to cross half
    // the room it has.
    const float room = stillTriggerRoom(pose, area);
    if (room <= 0.0f) return true;
    pose.clearOfTriggers = grown(area, 0.5f * room);
    pose.clearKnown = true;
    return false;
}

void PhysicsWorld::Impl::placeWaiting(BodyId id) {
    if (BodyRecord* record = registry.body(id)) placeWaiting(*record);
}

void PhysicsWorld::Impl::placeWaiting(BodyRecord& record) {
    if (!record.waiting.pending()) return;
    teleport(record, record.waiting.position, record.waiting.angle);
}

void PhysicsWorld::Impl::placeInTurn(std::vector<WaitingPose*>& due) {
    std::sort(due.begin(), due.end(),
              [](const WaitingPose* a, const WaitingPose* b) { return a->turn < b->turn; });
    for (WaitingPose* pose : due)
        placeWaiting(*registry.body(pose->id));
    due.clear();
}

void PhysicsWorld::Impl::placeWaitingNear(const b2AABB& area) {
    if (pending.empty()) return;
    std::vector<WaitingPose*> due;
    for (WaitingPose* pose : pending)
        if (b2TestOverlap(roughSpanOf(*pose), area) && b2TestOverlap(spanOf(*pose), area))
            due.push_back(pose);
    placeInTurn(due);
}

void PhysicsWorld::Impl::placeWaitingInReach(float seconds) {
    askedToWait = 0;
    if (pending.empty()) return;
    std::vector<WaitingPose*>& due = dueScratch;
    std::vector<AwayPose>& away = awayScratch;
    away.clear();
    // What could come near a body staying away: the boxes of the bodies moving in this step, each
    // grown by how far its body could reach in it.
    std::vector<b2AABB>& reaches = reachScratch;
    reaches.clear();
    for (WaitingPose* pose : pending) {
        if (canStayAway(*pose)) {
            away.push_back({pose, grown(roughSpanOf(*pose), kSkin)});
            continue;
        }
        due.push_back(pose);
        reaches.push_back(grown(spanOf(*pose), reachOf(*pose->body, seconds)));
    }
    if (!away.empty()) {
        // Among many moving bodies the tree finds the few near faster than a look at each.
        const bool fewMoving = wakeable.size() <= kFewWakeable;
        float fastest = kSkin;
        for (const b2Body* body : wakeable) {
            if (fewMoving)
                addReaches(world, *body, seconds, reaches);
            else if (body->IsEnabled())
                fastest = std::max(fastest, reachOf(*body, seconds));
        }
        // Triggers on still bodies stand where the tracker placed them, or changed since and are looked
        // at again by its next update.
        for (BodyId id : triggers.touchedBodies())
            if (const b2Body* body = findBody(id)) addReaches(world, *body, seconds, reaches);
        // Most bodies that stay away are far from all the reaches at once.
        b2AABB allReaches{b2Vec2(b2_maxFloat, b2_maxFloat), b2Vec2(-b2_maxFloat, -b2_maxFloat)};
        for (const b2AABB& reach : reaches)
            allReaches.Combine(reach);
        auto reached = [&](const b2AABB& area) {
            return b2TestOverlap(allReaches, area) &&
                   std::any_of(reaches.begin(), reaches.end(),
                               [&](const b2AABB& reach) { return b2TestOverlap(reach, area); });
        };
        for (const AwayPose& body : away) {
            // Far from everything, the rough box about the body settles it as its span would.
            if (fewMoving && !reached(body.roughArea) && clearOfStillTriggers(*body.pose, body.roughArea))
                continue;
            const b2AABB area = grown(spanOf(*body.pose), kSkin);
            const bool met = reached(area) || stillTriggerNear(*body.pose, area) ||
                             (!fewMoving && anythingNear(world, *body.pose->body, grown(area, fastest)));
            if (met) due.push_back(body.pose);
        }
    }
    placeInTurn(due);
}

} // namespace starhop::physics
