#pragma once
// Visits every fixture whose broad-phase box touches an area, with a plain callable instead of a
// hand-written b2QueryCallback at each use.
#include <box2d/box2d.h>

namespace starhop::physics {

// Box and circle shapes have a single child (chains would need one proxy and one test per child).
constexpr int32 kOnlyChild = 0;

// The box the broad phase keeps for a fixture of an enabled body (its shape's box, fattened by a margin
// so small moves leave it where it is): the box a query finds the fixture by. Box2D keeps the proxy to
// itself; a derived class may name the protected member, and the member pointer reads it anywhere.
inline const b2AABB& broadPhaseBoxOf(const b2World& world, const b2Fixture& fixture) {
    struct ProxyOf : b2Fixture {
        static int32 id(const b2Fixture& f) { return (f.*&ProxyOf::m_proxies)[kOnlyChild].proxyId; }
    };
    return world.GetContactManager().m_broadPhase.GetFatAABB(ProxyOf::id(fixture));
}

template <class Visit> void forEachFixtureNear(const b2World& world, const b2AABB& area, Visit&& visit) {
    class Adapter : public b2QueryCallback {
    public:
        explicit Adapter(Visit& visit) : visit_(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit_(*fixture);
            return true;
        }

    private:
        Visit& visit_;
    };
    Adapter adapter(visit);
    world.QueryAABB(&adapter, area);
}

} // namespace starhop::physics
