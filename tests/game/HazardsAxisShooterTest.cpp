// The axis shooter fires for as long as there is a character anywhere, the first shot at once, and
// waits a full interval after the character comes back. Its bullet flies along its own x axis only
// for 'x', along y for anything else, at a whole-number speed, and stops at water as well as at the
// character and the ground; the turret's bullet flies on through water.
#include "HazardScene.hpp"

#include "platform/core/SceneError.hpp"

#include <gtest/gtest.h>

namespace starhop::hazardtest {
namespace {

// Each test builds a one-shooter level or puts a bullet straight into the world, steps whole
// frames, then checks results in two ways: the event log tells when bullets were made, even those
// since removed, while a lookup by name tells what is still alive. Firing times are compared with
// a frame number read after loading, and flights with exact positions, which the 1/64 s frame
// allows. The shooter sits at the origin, so a bullet's position is also the distance it has
// flown.
json axisShooter(float interval) {
    return withScript("Shooter", 0.0f, 0.0f, "Zorv_VerticalShooter",
                      {{"bala", "TestAxisBullet"}, {"startBtwShots", interval}, {"shotSound", "click"}});
}

// The character at (20, 20) is far enough from the origin to be out of the bullets' way, yet its
// presence is what lets the shooter fire.
void loadShooterLevel(HazardScene& scene, float interval, const json& bulletFields) {
    scene.addTemplate("TestAxisBullet", bulletTemplate("Bullet", "Zorv_VerticalBalaScript", bulletFields));
    scene.load({effectsController(), axisShooter(interval), hero(20.0f, 20.0f)});
}

// Speed 0 leaves the bullets hanging at the shooter, so the timing tests need not care where they
// fly.
const json kSlowUp = {{"speed", 0}, {"eixo", "y"}};

TEST(AxisShooter, FiresInItsFirstFrameWithACharacterThenEveryIntervalPlusOneFrame) {
    HazardScene scene;
    loadShooterLevel(scene, 0.5f, kSlowUp);
    const long start = scene.frameNumber();
    scene.frames(70);
    const std::vector<long> shots = scene.creationFrames("Bullet");
    ASSERT_GE(shots.size(), 3u);
    // 0.5 s is 32 frames of counting and the shot falls in the frame after, so shots are 33 frames
    // apart: 1, 34, 67. The 70 frames run end before a fourth at 100.
    EXPECT_EQ(shots[0], start + 1);
    EXPECT_EQ(shots[1], start + 34);
    EXPECT_EQ(shots[2], start + 67);
    EXPECT_EQ(scene.eventsOf("sound", shots[0]).size(), 1u);
}

TEST(AxisShooter, AfterTheCharacterIsGoneWaitsAFullIntervalFromItsReturn) {
    HazardScene scene;
    loadShooterLevel(scene, 0.5f, kSlowUp);
    scene.frames(10);
    scene.object("Hero").setTag("DiePlayer");
    scene.frames(kFramesPerSecond);
    EXPECT_EQ(scene.creationFrames("Bullet").size(), 1u) << "no shot while the character is away";
    EXPECT_TRUE(scene.all("Bullet").empty()) << "and the bullet in flight went";
    scene.object("Hero").setTag("Player");
    const long back = scene.frameNumber();
    scene.frames(kFramesPerSecond);
    const std::vector<long> shots = scene.creationFrames("Bullet");
    ASSERT_GE(shots.size(), 2u);
    // The first shot left about 23 frames of the countdown. A countdown merely frozen would fire
    // that soon after the return, so 33 proves it went back to the full 32 frames plus the firing
    // frame.
    EXPECT_EQ(shots[1], back + 33);
}

// A negative interval behaves like zero: nothing is left to count, so just the firing frame
// remains of each cycle.
TEST(AxisShooter, WithNoIntervalFiresInEveryFrame) {
    for (float interval : {0.0f, -1.0f}) {
        HazardScene scene;
        loadShooterLevel(scene, interval, kSlowUp);
        scene.frames(5);
        EXPECT_EQ(scene.creationFrames("Bullet").size(), 5u) << "startBtwShots " << interval;
    }
}

struct FlightCase {
    const char* name;
    json fields;
    Vec2 afterOneSecond;
};

class AxisBulletFlight : public ::testing::TestWithParam<FlightCase> {};

TEST_P(AxisBulletFlight, FollowsItsAxisAndTheSignOfItsSpeed) {
    HazardScene scene;
    // The interval of 100 s keeps a second bullet from appearing, so the lookup by name below is
    // unambiguous.
    loadShooterLevel(scene, 100.0f, GetParam().fields);
    // This frame makes the bullet, which starts moving in the next one; the 64 that follow give
    // exactly one second of flight.
    scene.frame();
    scene.frames(kFramesPerSecond);
    GameObject& bullet = scene.object("Bullet");
    EXPECT_EQ(bullet.transform().position(),
              (Vec3{GetParam().afterOneSecond.x, GetParam().afterOneSecond.y, 0.0f}));
}

INSTANTIATE_TEST_SUITE_P(
    Axes, AxisBulletFlight,
    ::testing::Values(FlightCase{"SmallXIsX", {{"speed", 3}, {"eixo", "x"}}, {3.0f, 0.0f}},
                      FlightCase{"CapitalXIsY", {{"speed", 3}, {"eixo", "X"}}, {0.0f, 3.0f}},
                      FlightCase{"EmptyIsY", {{"speed", 3}, {"eixo", ""}}, {0.0f, 3.0f}},
                      FlightCase{"NegativeY", {{"speed", -2}, {"eixo", "y"}}, {0.0f, -2.0f}},
                      FlightCase{"NegativeX", {{"speed", -2}, {"eixo", "x"}}, {-2.0f, 0.0f}},
                      FlightCase{"SpeedZeroStays", {{"speed", 0}, {"eixo", "x"}}, {0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// No frame is run here, so the refusal has to come while the level loads, not when the shooter
// first fires.
TEST(AxisBullet, ASpeedThatIsNotAWholeNumberIsRefused) {
    HazardScene scene;
    EXPECT_THROW(loadShooterLevel(scene, 1.0f, {{"speed", 2.5}, {"eixo", "x"}}), SceneError);
}

struct StopCase {
    const char* tag;
    bool stopsTurretBullet;
    bool stopsAxisBullet;
};

class BulletStops : public ::testing::TestWithParam<StopCase> {};

// Each kind of bullet is made touching an object with the tag and left there for a few frames.
TEST_P(BulletStops, OnlyAtTheTagsOfItsKind) {
    for (const char* script : {"Zorv_BalaScript", "Zorv_VerticalBalaScript"}) {
        HazardScene scene;
        scene.addTemplate("TestBullet", bulletTemplate("Bullet", script, {{"speed", 0}}));
        // The distant character must be there even for the other tags: bullets vanish when there
        // is none, which would look like a stop.
        scene.load({effectsController(), hero(20.0f, 20.0f), tagged("Touched", GetParam().tag, 0.0f, 0.0f)});
        World& world = scene.world();
        world.instantiate(world.loadTemplate("TestBullet"), {0.0f, 0.0f, 0.0f});
        scene.frames(4);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        const bool stops = std::string(script) == "Zorv_BalaScript" ? GetParam().stopsTurretBullet
                                                                    : GetParam().stopsAxisBullet;
        EXPECT_EQ(scene.find("Bullet") == nullptr, stops) << script << " at \"" << GetParam().tag << "\"";
    }
}

// The tag doubles as the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tags, BulletStops,
                         ::testing::Values(StopCase{"Player", true, true}, StopCase{"Ground", true, true},
                                           StopCase{"Water", false, true},
                                           StopCase{"Obstaculo", false, false},
                                           StopCase{"PlatformMoving", false, false}),
                         [](const auto& info) { return std::string(info.param.tag); });

} // namespace
} // namespace starhop::hazardtest
