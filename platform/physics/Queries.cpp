// Area and ray queries for solid shapes, filtered by a mask of layers.
#include "platform/physics/PhysicsWorld.hpp"

#include "platform/physics/FixtureQuery.hpp"
#include "platform/physics/PhysicsWorldImpl.hpp"

#include <algorithm>

namespace starhop::physics {

namespace {

// Box2D's ray callback protocol: skip this fixture, or clip the ray to the hit so later ones are nearer.
constexpr float kIgnoreFixture = -1.0f;

// Keeps the nearest hit without comparing any: each accepted hit returns its own fraction, which
// cuts the ray there, so a later report can only be nearer and overwrites it. After a hit at 0.6,
// nothing beyond 0.6 is reported.
class NearestSolidHit : public b2RayCastCallback {
public:
    NearestSolidHit(const Registry& registry, uint32_t mask) : registry_(registry), mask_(mask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
        if (fixture->IsSensor() || (registry_.layersOf(*fixture).category & mask_) == 0)
            return kIgnoreFixture;
        hit_ = RayHit{registry_.shapeOwner(*fixture), fromBox2d(point), fraction};
        return fraction;
    }

    const std::optional<RayHit>& hit() const { return hit_; }

private:
    const Registry& registry_;
    uint32_t mask_;
    std::optional<RayHit> hit_;
};

} // namespace

std::vector<OwnerId> PhysicsWorld::overlapCircle(Vec2 centre, float radius, uint32_t mask) const {
    if (radius < 0.0f) return {};
    b2CircleShape circle;
    circle.m_p = toBox2d(centre);
    circle.m_radius = radius;
    // The circle's centre is already in world coordinates, so its transform must be the identity
    // or it would be shifted twice.
    const b2Transform circleAtOrigin(b2Vec2_zero, b2Rot(0.0f));
    b2AABB area;
    circle.ComputeAABB(&area, circleAtOrigin, kOnlyChild);
    // Waiting teleports near the area are made first; otherwise the world would still hold those
    // bodies at their old places.
    impl_->placeWaitingNear(area);

    std::vector<OwnerId> owners;
    forEachFixtureNear(impl_->world, area, [&](const b2Fixture& fixture) {
        if (fixture.IsSensor() || (impl_->registry.layersOf(fixture).category & mask) == 0) return;
        if (!b2TestOverlap(&circle, kOnlyChild, fixture.GetShape(), kOnlyChild, circleAtOrigin,
                           fixture.GetBody()->GetTransform())) {
            return;
        }
        owners.push_back(impl_->registry.shapeOwner(fixture));
    });
    // An owner with several shapes in the circle is pushed once for each. Unique drops only
    // neighbouring duplicates, so the sort must come first; it also makes the result ascending.
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    return owners;
}

std::optional<RayHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                            uint32_t mask) const {
    b2Vec2 unit = toBox2d(direction);
    // Normalize returns the old length, so a direction of almost no length gives no hit. Direction
    // (3, 4) with distance 10 becomes (0.6, 0.8), and the ray ends (6, 8) from its origin.
    if (distance <= 0.0f || unit.Normalize() < b2_epsilon) return std::nullopt;
    const b2Vec2 start = toBox2d(origin);
    const b2Vec2 end = start + distance * unit;
    b2AABB area;
    // The ray may run towards negative x or y, so the corners are sorted to make a valid box.
    area.lowerBound = b2Min(start, end);
    area.upperBound = b2Max(start, end);
    impl_->placeWaitingNear(area);
    NearestSolidHit nearest(impl_->registry, mask);
    impl_->world.RayCast(&nearest, start, end);
    return nearest.hit();
}

} // namespace starhop::physics
