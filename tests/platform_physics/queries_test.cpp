// Circle overlap and ray queries: the ground and wall probes, seeing solid shapes on the masked layers.
#include "PhysicsScene.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace starhop::physics::test {
namespace {

constexpr int kWallLayer = 3, kPickupLayer = 4, kFarLayer = 18;
constexpr uint32_t kWallBit = 1u << kWallLayer, kPickupBit = 1u << kPickupLayer, kFarBit = 1u << kFarLayer;
// The far wall's owner sorts first although it is placed last, so sorting is really checked.
constexpr OwnerId kWall = 30, kPickup = 40, kFarWall = 20;

// Along the x axis: a pickup trigger at 1.5, a wall at 3, a far wall at 6, all half a unit wide.
class QueryScene : public testing::Test {
protected:
    QueryScene() {
        scene.place({.position = {1.5f, 0}, .shapeOwner = kPickup, .trigger = true, .layer = kPickupLayer});
        scene.place({.position = {3, 0}, .shapeOwner = kWall, .layer = kWallLayer});
        scene.place({.position = {6, 0}, .shapeOwner = kFarWall, .layer = kFarLayer});
    }
    PhysicsScene scene;
};

struct CircleCase {
    const char* name;
    Vec2 centre;
    float radius;
    uint32_t mask;
    std::vector<OwnerId> expected;
};

class OverlapCircle : public QueryScene, public testing::WithParamInterface<CircleCase> {};

TEST_P(OverlapCircle, FindsTheOwnersOnTheMaskedLayers) {
    const CircleCase& c = GetParam();
    EXPECT_EQ(scene.world.overlapCircle(c.centre, c.radius, c.mask), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapCircle,
    testing::Values(CircleCase{"LayerInMaskIsHit", {3, 0.8f}, 0.5f, kWallBit, {kWall}},
                    CircleCase{"LayerNotInMaskIsMissed", {3, 0.8f}, 0.5f, kPickupBit | kFarBit, {}},
                    // A ground probe standing in a pickup zone over a gap must not count the zone as ground.
                    CircleCase{"TriggerZonesAreNotGround", {1.5f, 0}, 0.1f, kAllLayers, {}},
                    CircleCase{"SolidBesideATriggerIsFound", {2.25f, 0}, 0.5f, kAllLayers, {kWall}},
                    CircleCase{"EveryOverlappedOwnerOnceSorted", {4.5f, 0}, 1.1f, kAllLayers, {kFarWall, kWall}},
                    CircleCase{"EdgesTouching", {4, 0}, 0.5f, kWallBit, {kWall}},
                    // Inside both boxes' bounding squares but clear of the corners themselves.
                    CircleCase{"NearACornerButNotTouching", {3.9f, 0.9f}, 0.5f, kAllLayers, {}},
                    CircleCase{"NothingThere", {0, 5}, 1.0f, kAllLayers, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryScene, OverlapCircleListsAnOwnerWithTwoShapesOnce) {
    const BodyId body = scene.world.createBody({});
    ShapeDef shape;
    shape.owner = 99;
    shape.offset = {-10, 0};
    scene.world.addShape(body, shape);
    shape.offset = {-10, 0.5f};
    scene.world.addShape(body, shape);
    EXPECT_EQ(scene.world.overlapCircle({-10, 0.25f}, 0.5f, kAllLayers), std::vector<OwnerId>{99});
}

TEST_F(QueryScene, DisabledBodiesAreNotFound) {
    const Placed crate = scene.place({.position = {-10, 0}, .shapeOwner = 77});
    scene.world.setEnabled(crate.body, false);
    EXPECT_TRUE(scene.world.overlapCircle({-10, 0}, 1, kAllLayers).empty());
    EXPECT_FALSE(scene.world.raycast({-12, 0}, {1, 0}, 5, kAllLayers).has_value());
}

TEST_F(QueryScene, CircleShapesAreFoundAndHitAtTheirRadius) {
    constexpr OwnerId kBall = 60;
    const BodyId body = scene.world.createBody({});
    ShapeDef ball;
    ball.kind = ShapeDef::Kind::Circle;
    ball.radius = 0.5f;
    ball.offset = {0, 10}; // away from the body's origin, so the offset is what places it
    ball.owner = kBall;
    ASSERT_NE(scene.world.addShape(body, ball), 0u);

    EXPECT_EQ(scene.world.overlapCircle({0, 10.6f}, 0.2f, kAllLayers), std::vector<OwnerId>{kBall});
    EXPECT_TRUE(scene.world.overlapCircle({0.45f, 10.45f}, 0.1f, kAllLayers).empty())
        << "inside the ball's bounding square, outside the ball";
    const std::optional<RayHit> hit = scene.world.raycast({0, 12}, {0, -1}, 5, kAllLayers);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->shapeOwner, kBall);
    EXPECT_NEAR(hit->point.y, 10.5f, 1e-5f) << "circles have no skin";
}

TEST_F(QueryScene, RayStartingInsideAShapeSeesPastIt) {
    // A wall probe cast from the character's centre must not report the character's own collider.
    const std::optional<RayHit> hit = scene.world.raycast({3, 0}, {1, 0}, 10, kAllLayers);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->shapeOwner, kFarWall);
}

struct RayCase {
    const char* name;
    Vec2 direction;
    float distance;
    uint32_t mask;
    std::optional<OwnerId> expectedOwner;
    float expectedX;
    float expectedFraction;
};

class Raycast : public QueryScene, public testing::WithParamInterface<RayCase> {};

TEST_P(Raycast, ReturnsTheNearestSolidHitOnTheMaskedLayers) {
    const RayCase& c = GetParam();
    const std::optional<RayHit> hit = scene.world.raycast({0, 0}, c.direction, c.distance, c.mask);
    ASSERT_EQ(hit.has_value(), c.expectedOwner.has_value());
    if (!hit) return;
    EXPECT_EQ(hit->shapeOwner, *c.expectedOwner);
    // Box2D boxes carry a 0.01 skin, so the hit point sits that far outside the drawn edge.
    EXPECT_NEAR(hit->point.x, c.expectedX, 0.011f);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-5f);
    EXPECT_NEAR(hit->fraction, c.expectedFraction, 0.002f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Raycast,
    testing::Values(RayCase{"NearestOfTwoHits", {1, 0}, 10, kAllLayers, kWall, 2.5f, 0.25f},
                    RayCase{"LayerNotInMaskIsPassedThrough", {1, 0}, 10, kFarBit, kFarWall, 5.5f, 0.55f},
                    RayCase{"DirectionNeedNotBeUnitLength", {4, 0}, 10, kAllLayers, kWall, 2.5f, 0.25f},
                    RayCase{"TriggerIsIgnored", {1, 0}, 10, kPickupBit, std::nullopt, 0, 0},
                    RayCase{"NoLayerInMask", {1, 0}, 10, 0, std::nullopt, 0, 0},
                    RayCase{"StopsShortOfTheWall", {1, 0}, 2, kAllLayers, std::nullopt, 0, 0},
                    RayCase{"ZeroDistance", {1, 0}, 0, kAllLayers, std::nullopt, 0, 0},
                    RayCase{"ZeroDirection", {0, 0}, 10, kAllLayers, std::nullopt, 0, 0},
                    RayCase{"PointingAway", {-1, 0}, 10, kAllLayers, std::nullopt, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::physics::test
