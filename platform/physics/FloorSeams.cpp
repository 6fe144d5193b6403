#include "platform/physics/FloorSeams.hpp"

#include <cmath>

namespace starhop::physics {

namespace {
// How far (world units) a body's bottom may sit below the top of the box it meets and still count as
// level with it: both shapes' skins and Box2D's resting overlap, with room for a step's rounding.
constexpr float kLevel = 0.03f;
// A push within this of horizontal counts as sideways.
constexpr float kSideways = 0.05f;

bool standsLevelOn(const b2Fixture& mover, const b2Fixture& box) {
    if (mover.GetBody()->GetType() != b2_dynamicBody || box.GetBody()->GetType() == b2_dynamicBody)
        return false;
    if (mover.GetType() != b2Shape::e_polygon || box.GetType() != b2Shape::e_polygon) return false;
    return mover.GetAABB(0).lowerBound.y > box.GetAABB(0).upperBound.y - kLevel;
}
} // namespace

bool isFloorSeam(b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    if (std::fabs(manifold.normal.y) > kSideways) return false;
    const b2Fixture& a = *contact.GetFixtureA();
    const b2Fixture& b = *contact.GetFixtureB();
    return standsLevelOn(a, b) || standsLevelOn(b, a);
}

} // namespace starhop::physics
