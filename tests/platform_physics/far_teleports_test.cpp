// Platforms moved every step far from everything: whatever comes near them, or asks about them, finds
// them where they were last put.
#include "PhysicsScene.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace starhop::physics::test {
namespace {

using Kind = ContactEvent::Kind;

constexpr OwnerId kPlatform = 3, kPlatformCollider = 33;
constexpr OwnerId kHero = 7, kHeroCollider = 77;
constexpr OwnerId kZone = 5, kZoneCollider = 55;

// A platform shuttled along x a little each step, and a box flying at it along the same line.
struct ApproachCase {
    const char* name;
    float platformStart;   // x of the platform's centre; the hero starts at 0
    float platformPerStep; // how far it is moved each step, towards the hero when positive
    float heroSpeed;       // units per second, towards the platform when negative
};

class FarPlatform : public testing::TestWithParam<ApproachCase> {};

TEST_P(FarPlatform, IsMetOnTheStepTheyTouch) {
    const ApproachCase& c = GetParam();
    PhysicsScene scene;
    const Placed platform =
        scene.place({.position = {c.platformStart, 0}, .owner = kPlatform, .shapeOwner = kPlatformCollider});
    const Placed hero = scene.place({.type = BodyType::Dynamic, .owner = kHero, .shapeOwner = kHeroCollider});
    scene.world.setVelocity(hero.body, {c.heroSpeed, 0});

    // Both boxes are 1 wide: they touch once the gap between their centres is down to 1.
    const float closingPerStep = c.platformPerStep - c.heroSpeed * kStep;
    const int touchStep = int(std::ceil((-c.platformStart - 1.0f) / closingPerStep));
    int metAt = -1;
    float x = c.platformStart;
    for (int i = 1; i <= touchStep + 10 && metAt < 0; ++i) {
        x += c.platformPerStep;
        scene.world.setTransform(platform.body, {x, 0}, 0);
        EXPECT_FLOAT_EQ(scene.world.position(platform.body).x, x) << "where it was put, at once";
        scene.world.step(kStep);
        for (const ContactEvent& event : scene.world.events())
            if (event.kind == Kind::CollisionBegin &&
                joins(event, kPlatform, kPlatformCollider, kHero, kHeroCollider))
                metAt = i;
    }
    EXPECT_NEAR(metAt, touchStep, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FarPlatform,
                         testing::Values(ApproachCase{"SlowPlatformStillHero", -20, 0.2f, 0},
                                         ApproachCase{"StillPlatformFastHero", -40, 0, -60},
                                         ApproachCase{"BothComing", -60, 0.3f, -45},
                                         ApproachCase{"PlatformOutrunningHero", -30, 0.5f, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FarPlatform, StopsABodyLaunchedAtItFromStandstill) {
    PhysicsScene scene;
    const Placed platform = scene.place({.position = {-20.05f, 0}, .owner = kPlatform});
    const Placed hero = scene.place({.type = BodyType::Dynamic, .owner = kHero});
    constexpr int kLaunch = 93; // the platform's right edge is then 0.45 short of the hero's left one
    int metAt = -1;
    for (int i = 1; i <= kLaunch; ++i) {
        scene.world.setTransform(platform.body, {-20.05f + 0.2f * float(i), 0}, 0);
        // Two and a half units in the step: through the platform, were it not where it was put.
        if (i == kLaunch) scene.world.setVelocity(hero.body, {-150, 0});
        scene.world.step(kStep);
        for (const ContactEvent& event : scene.world.events())
            if (event.kind == Kind::CollisionBegin) metAt = i;
    }
    EXPECT_EQ(metAt, kLaunch);
    EXPECT_GT(scene.world.position(hero.body).x, -0.5f) << "stopped at the platform's right edge";
}

TEST(FarPlatform, JumpingOntoASleepingBodyPushesIt) {
    PhysicsScene scene(kEarthGravity);
    scene.place({.position = {0, -1}, .halfSize = {5, 0.5f}});
    const Placed hero = scene.place({.type = BodyType::Dynamic, .position = {0, 0.01f}, .owner = kHero});
    const Placed platform = scene.place({.position = {-80, 5}, .owner = kPlatform});
    scene.run(120); // long enough for the hero to fall asleep on the ground
    scene.world.setTransform(platform.body, {0.6f, 0.2f}, 0);
    const std::vector<ContactEvent> events = scene.run(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::CollisionBegin);
    scene.run(30);
    EXPECT_LT(scene.world.position(hero.body).x, -0.05f) << "pushed out to the left";
}

TEST(FarPlatform, IsFoundByQueriesWhereItWasPut) {
    PhysicsScene scene;
    const Placed platform = scene.place({.owner = kPlatform, .shapeOwner = kPlatformCollider});
    scene.run(1);
    scene.world.setTransform(platform.body, {100, 0}, 0.5f);
    EXPECT_FLOAT_EQ(scene.world.angle(platform.body), 0.5f);
    EXPECT_EQ(scene.world.overlapCircle({100, 0}, 0.2f, kAllLayers),
              (std::vector<OwnerId>{kPlatformCollider}));
    EXPECT_TRUE(scene.world.overlapCircle({0, 0}, 0.2f, kAllLayers).empty());
    scene.world.setTransform(platform.body, {200, 0}, 0);
    scene.run(3);
    const std::optional<RayHit> hit = scene.world.raycast({190, 0}, {1, 0}, 20, kAllLayers);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->shapeOwner, kPlatformCollider);
    EXPECT_NEAR(hit->point.x, 199.5f, 1e-3f);
}

TEST(FarPlatform, EntersAndLeavesAStillTriggerFarFromEverything) {
    PhysicsScene scene;
    scene.place({.position = {50, 0}, .owner = kZone, .shapeOwner = kZoneCollider, .trigger = true});
    const Placed platform = scene.place({.owner = kPlatform, .shapeOwner = kPlatformCollider});
    std::vector<int> enteredLeft;
    for (int i = 1; i <= 120; ++i) {
        scene.world.setTransform(platform.body, {float(i) * 0.5f, 0}, 0);
        scene.world.step(kStep);
        for (const ContactEvent& event : scene.world.events())
            if (joins(event, kZone, kZoneCollider, kPlatform, kPlatformCollider)) enteredLeft.push_back(i);
    }
    // Touching from x = 49 to x = 51 (both 1 wide), skin aside.
    ASSERT_EQ(enteredLeft.size(), 2u);
    EXPECT_NEAR(enteredLeft[0], 98, 1);
    EXPECT_NEAR(enteredLeft[1], 103, 1);
}

// Over 60 steps the platform moves perFrame along x at each; before the step of frame zoneMovesAt the
// zone is put at zoneAt. The last frame the platform entered a trigger, or -1.
int frameEntering(PhysicsScene& scene, const Placed& platform, float perFrame, const Placed& zone, int zoneMovesAt,
                  Vec2 zoneAt) {
    int enteredAt = -1;
    for (int i = 1; i <= 60; ++i) {
        scene.world.setTransform(platform.body, {float(i) * perFrame, 0}, 0);
        if (i == zoneMovesAt) scene.world.setTransform(zone.body, zoneAt, 0);
        scene.world.step(kStep);
        for (const ContactEvent& event : scene.world.events())
            if (event.kind == Kind::TriggerBegin) enteredAt = i;
    }
    return enteredAt;
}

TEST(FarPlatform, EntersATriggerPutInItsWayWhileItWasMoving) {
    PhysicsScene scene;
    const Placed zone =
        scene.place({.position = {-50, 0}, .owner = kZone, .shapeOwner = kZoneCollider, .trigger = true});
    const Placed platform = scene.place({.owner = kPlatform, .shapeOwner = kPlatformCollider});
    // Well clear of the platform when it comes, then in its way.
    const int enteredAt = frameEntering(scene, platform, 0.1f, zone, 10, {5, 0});
    // The platform's right edge reaches the zone's left edge at x = 4.
    EXPECT_NEAR(enteredAt, 40, 1);
}

TEST(FarPlatform, DestroyedWhileWaitingLeavesTheOthersWhereTheyWerePut) {
    PhysicsScene scene;
    std::vector<Placed> platforms;
    for (OwnerId i = 1; i <= 3; ++i)
        platforms.push_back(
            scene.place({.position = {100.0f * float(i), 0}, .owner = i, .shapeOwner = 10 * i}));
    scene.run(1);
    for (const Placed& platform : platforms)
        scene.world.setTransform(platform.body, {scene.world.position(platform.body).x + 1, 0}, 0);
    scene.world.destroyBody(platforms[0].body);
    scene.run(1);
    scene.world.setTransform(platforms[1].body, {203, 0}, 0);
    scene.world.setTransform(platforms[2].body, {303, 0}, 0);
    scene.world.destroyBody(platforms[2].body);
    scene.run(1);
    EXPECT_EQ(scene.world.overlapCircle({203, 0}, 0.2f, kAllLayers), (std::vector<OwnerId>{20}));
    EXPECT_TRUE(scene.world.overlapCircle({301, 0}, 0.2f, kAllLayers).empty());
    EXPECT_TRUE(scene.world.overlapCircle({303, 0}, 0.2f, kAllLayers).empty());
    EXPECT_FLOAT_EQ(scene.world.position(platforms[0].body).x, 0) << "gone";
}

TEST(FarPlatform, EntersATriggerDroppedJustAheadOfIt) {
    PhysicsScene scene;
    const Placed zone =
        scene.place({.position = {2.3f, 50}, .owner = kZone, .shapeOwner = kZoneCollider, .trigger = true});
    const Placed platform = scene.place({.owner = kPlatform, .shapeOwner = kPlatformCollider});
    // Dropped from above, not across the platform's way, and too far ahead to be met at once:
    // the platform only finds it by looking again as it goes on.
    const int enteredAt = frameEntering(scene, platform, 0.05f, zone, 2, {2.3f, 0});
    // The platform's right edge reaches the zone's left edge at x = 1.8, skins aside.
    EXPECT_NEAR(enteredAt, 26, 1);
}

TEST(FarPlatform, TurnedOntoABodyMeetsIt) {
    PhysicsScene scene;
    // A plank turning about its centre; the box above it is in reach of its tip only once it has
    // turned most of the way up.
    const Placed plank =
        scene.place({.halfSize = {3, 0.1f}, .owner = kPlatform, .shapeOwner = kPlatformCollider});
    scene.place(
        {.type = BodyType::Dynamic, .position = {0, 2.6f}, .owner = kHero, .shapeOwner = kHeroCollider});
    constexpr float kDegree = 3.14159265f / 180.0f;
    int metAt = -1;
    for (int i = 1; i <= 90 && metAt < 0; ++i) {
        scene.world.setTransform(plank.body, {0, 0}, float(i) * kDegree);
        scene.world.step(kStep);
        for (const ContactEvent& event : scene.world.events())
            if (event.kind == Kind::CollisionBegin &&
                joins(event, kPlatform, kPlatformCollider, kHero, kHeroCollider))
                metAt = i;
    }
    // The plank's upper edge crosses the box's lower left corner (-0.5, 2.1) past 74 degrees.
    EXPECT_NEAR(metAt, 74, 1);
}

} // namespace
} // namespace starhop::physics::test
