// Solid shapes meeting: one begin when a crate lands, one end when it is lifted off.
#include "PhysicsScene.hpp"

#include <gtest/gtest.h>

namespace starhop::physics::test {
namespace {

using Kind = ContactEvent::Kind;

// Drops crates onto static ground and reads the contact events that stepping leaves in the world.
// PhysicsScene::run gathers them over many steps, kindsOf checks their number and order, and joins
// checks who met whom without relying on which side is A. Later cases take the support from under
// a sleeping crate, or press a character against a wall and judge it by its speed instead of
// events.
constexpr OwnerId kGround = 1, kGroundCollider = 11;
constexpr OwnerId kCrate = 2, kCrateCollider = 22;
// Two seconds: the crate falls 2.5 units in well under one and then rests.
constexpr int kLandingSteps = 120;

TEST(CollisionEvents, CrateLandsOnGroundOnceAndLeavesWhenLifted) {
    PhysicsScene scene(kEarthGravity);
    scene.place({.position = {0, 0}, .halfSize = {5, 0.5f}, .owner = kGround, .shapeOwner = kGroundCollider});
    const Placed crate = scene.place(
        {.type = BodyType::Dynamic, .position = {0, 3}, .owner = kCrate, .shapeOwner = kCrateCollider});

    const std::vector<ContactEvent> landing = scene.run(kLandingSteps);
    ASSERT_EQ(kindsOf(landing), std::vector<Kind>{Kind::CollisionBegin});
    EXPECT_TRUE(joins(landing[0], kGround, kGroundCollider, kCrate, kCrateCollider));
    // The ground's top at 0.5 plus the crate's half height of 0.5 puts its centre at 1.0.
    EXPECT_NEAR(scene.world.position(crate.body).y, 1.0f, 0.02f) << "the crate rests on top of the ground";

    scene.world.setTransform(crate.body, {0, 10}, 0);
    // One step is too short for the crate to fall back from y = 10, so no second begin can mix
    // with the end.
    const std::vector<ContactEvent> lifted = scene.run(1);
    ASSERT_EQ(kindsOf(lifted), std::vector<Kind>{Kind::CollisionEnd});
    EXPECT_TRUE(joins(lifted[0], kGround, kGroundCollider, kCrate, kCrateCollider));
}

TEST(CollisionEvents, EachStepReplacesThePreviousStepsEvents) {
    PhysicsScene scene(kEarthGravity);
    scene.place({.halfSize = {5, 0.5f}, .owner = kGround});
    scene.place({.type = BodyType::Dynamic, .position = {0, 1.5f}, .owner = kCrate});

    int stepsWithEvents = 0;
    for (int i = 0; i < kLandingSteps; ++i) {
        scene.world.step(kStep);
        if (!scene.world.events().empty()) ++stepsWithEvents;
    }
    // If events piled up across steps, every step from the landing on would be counted here, not
    // just one.
    EXPECT_EQ(stepsWithEvents, 1);
    EXPECT_TRUE(scene.world.events().empty());
}

TEST(CollisionEvents, ShapeWithoutItsOwnOwnerReportsTheBodysOwner) {
    PhysicsScene scene(kEarthGravity);
    scene.place({.halfSize = {5, 0.5f}, .owner = kGround});
    scene.place({.type = BodyType::Dynamic, .position = {0, 1.5f}, .owner = kCrate});

    const std::vector<ContactEvent> events = scene.run(kLandingSteps);
    ASSERT_EQ(events.size(), 1u);
    // Both specs leave shapeOwner at 0, so the body's owner is expected in the shape's place as
    // well.
    EXPECT_TRUE(joins(events[0], kGround, kGround, kCrate, kCrate));
}

// A crate asleep on a platform that goes away: it must fall, and hear an end only when the platform
// still exists to be named.
struct PlatformGoneCase {
    const char* name;
    void (*goAway)(PhysicsWorld& world, const Placed& platform);
    std::vector<Kind> expected;
};

class PlatformGone : public testing::TestWithParam<PlatformGoneCase> {};

TEST_P(PlatformGone, SleepingCrateFallsAndHearsOnlyWhatIsDue) {
    PhysicsScene scene(kEarthGravity);
    const Placed platform = scene.place({.halfSize = {2, 0.5f}, .owner = kGround});
    const Placed crate = scene.place({.type = BodyType::Dynamic, .position = {0, 1}, .owner = kCrate});
    scene.run(kLandingSteps + 60); // long enough to fall asleep
    const float restingY = scene.world.position(crate.body).y;

    GetParam().goAway(scene.world, platform);
    // The landing's begin went with the discarded result of the first run, so this list holds only
    // what followed goAway.
    const std::vector<ContactEvent> events = scene.run(30);
    EXPECT_EQ(kindsOf(events), GetParam().expected);
    // Thirty steps are half a second, a free fall of about 1.25 units. A drop of more than 1
    // therefore needs the crate to wake almost as soon as its support goes.
    EXPECT_LT(scene.world.position(crate.body).y, restingY - 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PlatformGone,
    testing::Values(
        PlatformGoneCase{"Destroyed", [](PhysicsWorld& w, const Placed& p) { w.destroyBody(p.body); }, {}},
        PlatformGoneCase{"ShapeRemoved", [](PhysicsWorld& w, const Placed& p) { w.removeShape(p.shape); }, {}},
        PlatformGoneCase{"Disabled", [](PhysicsWorld& w, const Placed& p) { w.setEnabled(p.body, false); },
                         {Kind::CollisionEnd}},
        PlatformGoneCase{"TeleportedAway",
                         [](PhysicsWorld& w, const Placed& p) { w.setTransform(p.body, {10, 0}, 0); },
                         {Kind::CollisionEnd}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CollisionEvents, StaticWallDoesNotHoldAFrictionlessCharacter) {
    // A character pushing into a wall while falling must keep falling; with friction it would cling.
    struct Case {
        float friction;
        bool clings;
    };
    for (const Case& c : {Case{0.0f, false}, Case{1.0f, true}}) {
        PhysicsScene scene(kEarthGravity);
        // The wall's left face is at 1 - 0.5 = 0.5, exactly where the hero's right side starts, so
        // the two press together from the outset.
        scene.place({.position = {1, 0}, .halfSize = {0.5f, 20}, .friction = c.friction});
        const Placed hero =
            scene.place({.type = BodyType::Dynamic, .position = {0, 10}, .friction = c.friction});
        for (int i = 0; i < 30; ++i) {
            // The wall stops the sideways motion, so the push is renewed before each step; the
            // vertical speed is handed back unchanged to let gravity build it up.
            scene.world.setVelocity(hero.body, {5, scene.world.velocity(hero.body).y});
            scene.world.step(kStep);
        }
        // This is 5 units per second: the frictionless hero must reach -5, while the clinging one
        // must stay above -2.5.
        const float freeFallSpeed = 10.0f * 30 * kStep;
        if (c.clings) {
            EXPECT_GT(scene.world.velocity(hero.body).y, -0.5f * freeFallSpeed) << "friction " << c.friction;
        } else {
            EXPECT_NEAR(scene.world.velocity(hero.body).y, -freeFallSpeed, 0.01f) << "friction " << c.friction;
        }
    }
}

} // namespace
} // namespace starhop::physics::test
