// Triggers reporting what enters and leaves them, whatever the body types on either side.
#include "PhysicsScene.hpp"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>

namespace starhop::physics::test {
namespace {

using Kind = ContactEvent::Kind;

constexpr OwnerId kZone = 5, kZoneCollider = 55;
constexpr OwnerId kHero = 7, kHeroCollider = 77;

TEST(TriggerEvents, CharacterRunningThroughAStaticTriggerEntersThenLeaves) {
    PhysicsScene scene;
    scene.place({.owner = kZone, .shapeOwner = kZoneCollider, .trigger = true});
    const Placed hero = scene.place(
        {.type = BodyType::Dynamic, .position = {-3, 0}, .owner = kHero, .shapeOwner = kHeroCollider});
    scene.world.setVelocity(hero.body, {5, 0});

    int enteredAt = -1, leftAt = -1;
    std::vector<ContactEvent> events;
    for (int i = 0; i < 90; ++i) {
        scene.world.step(kStep);
        for (const ContactEvent& event : scene.world.events()) {
            events.push_back(event);
            (event.kind == Kind::TriggerBegin ? enteredAt : leftAt) = i;
        }
    }
    ASSERT_EQ(kindsOf(events), (std::vector<Kind>{Kind::TriggerBegin, Kind::TriggerEnd}));
    for (const ContactEvent& event : events) {
        EXPECT_TRUE(joins(event, kZone, kZoneCollider, kHero, kHeroCollider));
    }
    // The hero's front edge reaches the zone after 2 units (24 steps) and its back edge leaves after 4.
    EXPECT_NEAR(enteredAt, 24, 2);
    EXPECT_NEAR(leftAt, 48, 2);
    EXPECT_NEAR(scene.world.velocity(hero.body).x, 5.0f, 1e-4f) << "a trigger never pushes";
}

// A bullet trigger teleported a little each step across a block. Box2D alone never pairs two
// non-dynamic bodies, so the static and kinematic rows are the ones the module has to handle itself.
struct SweepCase {
    const char* name;
    BodyType bullet;
    BodyType block;
};

class TriggerSweep : public testing::TestWithParam<SweepCase> {};

TEST_P(TriggerSweep, BulletMovedBySetTransformEntersAndLeavesTheBlock) {
    // Positions sit midway between strides so no step lands on the touching distance itself.
    constexpr float kStart = -2.05f;
    constexpr float kStride = 0.1f;
    constexpr float kFirstInside = -0.65f; // block half width 0.5 plus bullet half width 0.2 = 0.7
    constexpr float kFirstOutside = 0.75f;
    PhysicsScene scene;
    scene.place({.type = GetParam().block, .owner = kZone, .shapeOwner = kZoneCollider});
    const Placed bullet = scene.place({.type = GetParam().bullet,
                                       .position = {kStart, 0},
                                       .halfSize = {0.2f, 0.1f},
                                       .owner = kHero,
                                       .shapeOwner = kHeroCollider,
                                       .trigger = true});
    scene.world.step(kStep);
    ASSERT_TRUE(scene.world.events().empty());

    std::vector<ContactEvent> events;
    std::vector<float> eventX;
    for (int i = 1; i <= 40; ++i) {
        const float x = kStart + kStride * static_cast<float>(i);
        scene.world.setTransform(bullet.body, {x, 0}, 0);
        scene.world.step(kStep);
        for (const ContactEvent& event : scene.world.events()) {
            EXPECT_TRUE(joins(event, kZone, kZoneCollider, kHero, kHeroCollider));
            events.push_back(event);
            eventX.push_back(x);
        }
    }
    ASSERT_EQ(kindsOf(events), (std::vector<Kind>{Kind::TriggerBegin, Kind::TriggerEnd}));
    EXPECT_NEAR(eventX[0], kFirstInside, 1e-4f) << "begins on the first step it overlaps";
    EXPECT_NEAR(eventX[1], kFirstOutside, 1e-4f) << "ends on the first step it is clear";
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, TriggerSweep,
                         testing::Values(SweepCase{"KinematicBulletStaticGround", BodyType::Kinematic, BodyType::Static},
                                         SweepCase{"StaticBulletStaticGround", BodyType::Static, BodyType::Static},
                                         SweepCase{"KinematicBulletKinematicPlatform", BodyType::Kinematic,
                                                   BodyType::Kinematic},
                                         SweepCase{"DynamicBulletStaticGround", BodyType::Dynamic, BodyType::Static}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerEvents, KinematicAndDynamicBulletsFlyingSideBySideReportOnTheSameSteps) {
    // The kinematic row is tracked by the module, the dynamic one by Box2D: a game must not be able to
    // tell them apart. Rows are far enough apart that neither bullet sees the other row's block.
    constexpr OwnerId kKinematicBullet = 1, kDynamicBullet = 2;
    constexpr float kRowGap = 10.0f;
    PhysicsScene scene;
    std::vector<BodyId> bullets;
    for (auto [row, type, owner] : {std::tuple{0, BodyType::Kinematic, kKinematicBullet},
                                    std::tuple{1, BodyType::Dynamic, kDynamicBullet}}) {
        const float y = kRowGap * static_cast<float>(row);
        scene.place({.position = {0, y}, .owner = kZone});
        bullets.push_back(scene.place({.type = type,
                                       .position = {-2, y},
                                       .halfSize = {0.2f, 0.1f},
                                       .owner = owner,
                                       .trigger = true})
                              .body);
    }
    for (BodyId bullet : bullets) scene.world.setVelocity(bullet, {7, 0});

    std::map<OwnerId, std::vector<std::pair<Kind, int>>> heard;
    for (int i = 0; i < 60; ++i) {
        scene.world.step(kStep);
        for (const ContactEvent& event : scene.world.events()) {
            const OwnerId bullet = event.bodyOwnerA == kZone ? event.bodyOwnerB : event.bodyOwnerA;
            heard[bullet].push_back({event.kind, i});
        }
    }
    ASSERT_EQ(heard[kKinematicBullet].size(), 2u);
    EXPECT_EQ(heard[kKinematicBullet][0].first, Kind::TriggerBegin);
    EXPECT_EQ(heard[kKinematicBullet][1].first, Kind::TriggerEnd);
    EXPECT_EQ(heard[kKinematicBullet], heard[kDynamicBullet]);
}

TEST(TriggerEvents, TriggerTeleportedOntoASleepingCrateStillSeesIt) {
    PhysicsScene scene(kEarthGravity);
    scene.place({.halfSize = {5, 0.5f}});
    scene.place({.type = BodyType::Dynamic, .position = {0, 1}, .owner = kHero});
    const Placed zone = scene.place({.position = {-4, 4}, .owner = kZone, .trigger = true});
    scene.run(180); // long enough for the resting crate to fall asleep

    // Over the crate's top half, clear of the ground, so the crate is the only thing it can meet.
    scene.world.setTransform(zone.body, {0, 1.5f}, 0);
    const std::vector<ContactEvent> entered = scene.run(1);
    ASSERT_EQ(kindsOf(entered), std::vector<Kind>{Kind::TriggerBegin});
    EXPECT_TRUE(joins(entered[0], kZone, kZone, kHero, kHero));
    scene.run(180);
    scene.world.setTransform(zone.body, {-4, 4}, 0);
    EXPECT_EQ(kindsOf(scene.run(1)), std::vector<Kind>{Kind::TriggerEnd});
}

// A trigger and a solid box, one of them turned: their boxes overlap, and would overlap well unturned,
// but only where the shapes themselves overlap does the trigger begin.
struct TurnedCase {
    const char* name;
    BoxSpec trigger;
    float triggerTurn;
    BoxSpec block;
    float blockTurn;
    bool meets;
};

class TurnedTrigger : public testing::TestWithParam<TurnedCase> {};

TEST_P(TurnedTrigger, BeginsOnlyWhereTheShapesOverlap) {
    const TurnedCase& c = GetParam();
    PhysicsScene scene;
    // Placed apart first, then both put where they are to meet.
    BoxSpec away = c.trigger;
    away.position = {50, 50};
    const Placed trigger = scene.place(away);
    const Placed block = scene.place(c.block);
    scene.run(1);
    scene.world.setTransform(block.body, c.block.position, c.blockTurn);
    scene.world.setTransform(trigger.body, c.trigger.position, c.triggerTurn);
    const std::vector<ContactEvent> events = scene.run(1);
    EXPECT_EQ(kindsOf(events), c.meets ? std::vector<Kind>{Kind::TriggerBegin} : std::vector<Kind>{});
}

constexpr float kQuarter = 3.14159265f / 2.0f;
constexpr float kEighth = kQuarter / 2.0f;
constexpr BoxSpec kSquareZone{
    .position = {0, 0}, .halfSize = {1, 1}, .owner = kZone, .shapeOwner = kZoneCollider};

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedTrigger,
    testing::Values(TurnedCase{"SquareOverTheCorner",
                               {.position = {1.4f, 1.4f}, .owner = kHero, .trigger = true},
                               0,
                               kSquareZone,
                               0,
                               true},
                    // Turned, its side is 0.07 short of the corner.
                    TurnedCase{"TurnedOffTheCorner",
                               {.position = {1.4f, 1.4f}, .owner = kHero, .trigger = true},
                               kEighth,
                               kSquareZone,
                               0,
                               false},
                    // The turned zone's side is 0.13 short of the square's corner.
                    TurnedCase{"OffATurnedZonesSide",
                               {.position = {1.3f, 1.3f}, .owner = kHero, .trigger = true},
                               0,
                               kSquareZone,
                               kEighth,
                               false},
                    TurnedCase{
                        "UprightPoleThrough",
                        {.position = {0.5f, 0}, .halfSize = {2, 0.1f}, .owner = kHero, .trigger = true},
                        kQuarter,
                        kSquareZone,
                        0,
                        true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::physics::test
