#pragma once
// Visits every fixture whose broad-phase box touches an area, with a plain callable instead of a
// hand-written b2QueryCallback at each use.
#include <box2d/box2d.h>

namespace starhop::physics {

// Box and circle shapes have a single child (chains would need one proxy and one test per child).
constexpr int32 kOnlyChild = 0;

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
