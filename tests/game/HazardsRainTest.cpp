// The boss rain: each bullet falls at a random whole speed from 10 to 19 while its class's flag is
// up, jumps back to y 13, z 95 at a random column of its arena's band once at or below posFinal, and
// bursts into its explosion in the first frame it finds the flag down. The two classes' flags are
// separate, and the draws come from the game's seeded source.
#include "HazardScene.hpp"

#include "game/hazards/InstantiateBulletScript.hpp"
#include "game/hazards/InstantiateBulletScriptThree.hpp"

#include <gtest/gtest.h>

#include <set>

namespace starhop::hazardtest {
namespace {

// Rain bullets are placed directly in a scene, their class's static flag is raised or lowered, and
// the tests watch height, column and speed frame by frame. A new HazardScene starts from the
// class-wide state of a fresh launch, so a test raises the flag after building the scene and
// before the first frame, or its bullets burst at once. The speed of 99 given here lies outside 10
// to 19, so a speed read back within that range shows that the scene's value was replaced by a
// draw.
json rainBullet(const std::string& name, const std::string& type, float x, float y, float posFinal) {
    return withScript(name, x, y, type,
                      {{"posFinal", posFinal}, {"explosion", "TestExplosion"}, {"speed", 99}});
}

// The explosion template has to be written before the load, because the bullets refer to it by
// name.
void loadRain(HazardScene& scene, const std::vector<json>& bullets) {
    scene.addTemplate("TestExplosion", plainTemplate("Explosion"));
    scene.load(bullets);
}

// Looking up the shared base RainBullet lets one helper serve both classes; the named object must
// carry one of them.
int speedOf(const HazardScene& scene, const std::string& name) {
    return scene.object(name).getComponent<RainBullet>()->speed;
}

TEST(Rain, ABulletWhoseRainIsOffExplodesInItsFirstFrame) {
    HazardScene scene;
    loadRain(scene, {rainBullet("Drop", "InstantiateBulletScript", 2.0f, 5.0f, -10.0f)});
    scene.frame();
    EXPECT_EQ(scene.find("Drop"), nullptr);
    ASSERT_NE(scene.find("Explosion"), nullptr);
    // The burst is at the starting height, so the flag is checked before the bullet falls: even at
    // speed 10 one frame would have lowered it by 10/64, to about 4.84.
    EXPECT_EQ(scene.object("Explosion").transform().position(), (Vec3{2.0f, 5.0f, 0.0f}));
}

TEST(Rain, LoweringTheFlagExplodesEveryBulletOfThatClassInOneFrameAndNoneOfTheOther) {
    HazardScene scene;
    InstantiateBulletScript::statusInstantiate = true;
    InstantiateBulletScriptThree::statusInstantiate = true;
    loadRain(scene, {rainBullet("Second", "InstantiateBulletScript", -3.0f, 12.0f, -10.0f),
                     rainBullet("Second", "InstantiateBulletScript", 4.0f, 2.0f, -10.0f),
                     rainBullet("Third", "InstantiateBulletScriptThree", 0.0f, 8.0f, -10.0f)});
    // Ten frames at the top speed of 19 cover less than 3 units, so no bullet gets near its
    // posFinal of -10 and wraps.
    scene.frames(10);
    ASSERT_EQ(scene.all("Second").size(), 2u);

    InstantiateBulletScript::statusInstantiate = false;
    scene.frame();
    EXPECT_TRUE(scene.all("Second").empty());
    // Two entries, both for the current frame, also prove that nothing burst during the ten frames
    // before.
    EXPECT_EQ(scene.creationFrames("Explosion"),
              (std::vector<long>{scene.frameNumber(), scene.frameNumber()}));
    EXPECT_EQ(scene.all("Third").size(), 1u);
    scene.frames(10);
    EXPECT_EQ(scene.all("Third").size(), 1u);
}

TEST(Rain, FallsAtAWholeSpeedFrom10To19AndFallsThroughWhatever) {
    HazardScene scene;
    InstantiateBulletScript::statusInstantiate = true;
    // At 19 units a second the bullet ends no lower than -7, far above -50, so no wrap disturbs
    // the distance measured.
    loadRain(scene, {rainBullet("Drop", "InstantiateBulletScript", 1.0f, 12.0f, -50.0f),
                     flowtest::triggerZone("Floor", "Ground", 1.0f, 0.0f, 20.0f, 1.0f)});
    // Read before any frame has run: the first speed is already drawn by the time the level is
    // loaded.
    const int speed = speedOf(scene, "Drop");
    EXPECT_GE(speed, 10);
    EXPECT_LE(speed, 19);
    scene.frames(kFramesPerSecond);
    const Vec3 p = scene.object("Drop").transform().position();
    EXPECT_FLOAT_EQ(p.y, 12.0f - float(speed)) << "one second of falling, through the floor";
    EXPECT_EQ(p.x, 1.0f);
}

// The flag comes by reference so that one helper can raise either class's static. The type, flag
// and band passed must belong to the same class, or the bullet bursts in its first frame or is
// held to the wrong band.
void checkWraps(const std::string& type, bool& rainOn, RainBand band) {
    HazardScene scene;
    rainOn = true;
    // Starting at posFinal, so the first frame already wraps; each fall of 10 units takes a second
    // at most.
    loadRain(scene, {rainBullet("Drop", type, 0.0f, 3.0f, 3.0f)});
    std::set<int> speeds;
    std::set<float> columns;
    int wraps = 0;
    float lastY = scene.object("Drop").transform().position().y;
    while (wraps < 200) {
        scene.frame();
        const Vec3 p = scene.object("Drop").transform().position();
        // Falling never raises the bullet, so a height above the last one marks a wrap.
        if (p.y <= lastY) {
            lastY = p.y;
            continue;
        }
        ++wraps;
        // Exactly 13 means the bullet does not also fall in the frame that puts it back.
        ASSERT_EQ(p.y, 13.0f);
        ASSERT_EQ(p.z, 95.0f);
        ASSERT_GE(p.x, band.left);
        ASSERT_LE(p.x, band.right);
        const int speed = speedOf(scene, "Drop");
        ASSERT_GE(speed, 10);
        ASSERT_LE(speed, 19);
        speeds.insert(speed);
        columns.insert(p.x);
        lastY = p.y;
    }
    // With ten speeds and 200 draws, the chance of missing a given one is 0.9 to the power 200,
    // under one in a billion, and the fixed seed makes the outcome repeatable.
    EXPECT_EQ(speeds.size(), 10u) << "every speed from 10 to 19 comes up, and only those";
    EXPECT_GT(columns.size(), 195u) << "each wrap draws a new column";
}

TEST(Rain, EachWrapDrawsANewColumnInTheSecondArenasBandAndANewSpeed) {
    checkWraps("InstantiateBulletScript", InstantiateBulletScript::statusInstantiate,
               InstantiateBulletScript::kBand);
}

TEST(Rain, EachWrapDrawsANewColumnInTheThirdArenasBandAndANewSpeed) {
    checkWraps("InstantiateBulletScriptThree", InstantiateBulletScriptThree::statusInstantiate,
               InstantiateBulletScriptThree::kBand);
}

// The top itself, 13, already counts as at or below posFinal, so each frame wraps again instead of
// falling. The changing columns show that it is redrawn each time, not just left in place.
TEST(Rain, WithPosFinalAtOrAbove13ItIsPutBackAtTheTopEveryFrameAndNeverFalls) {
    for (float posFinal : {13.0f, 20.0f}) {
        HazardScene scene;
        InstantiateBulletScript::statusInstantiate = true;
        loadRain(scene, {rainBullet("Drop", "InstantiateBulletScript", 0.0f, 5.0f, posFinal)});
        std::set<float> columns;
        for (int i = 0; i < 20; ++i) {
            scene.frame();
            const Vec3 p = scene.object("Drop").transform().position();
            ASSERT_EQ(p.y, 13.0f) << "posFinal " << posFinal;
            columns.insert(p.x);
        }
        EXPECT_GT(columns.size(), 15u);
    }
}

TEST(Rain, TheSameSeedGivesTheSameRainAndAnotherSeedAnother) {
    auto columnsWith = [](uint32_t seed) {
        HazardScene scene(kFrame, seed);
        InstantiateBulletScript::statusInstantiate = true;
        // With posFinal at 13 each frame draws a column, so ten frames compare ten draws without
        // waiting for falls.
        loadRain(scene, {rainBullet("Drop", "InstantiateBulletScript", 0.0f, 5.0f, 13.0f)});
        std::vector<float> columns;
        for (int i = 0; i < 10; ++i) {
            scene.frame();
            columns.push_back(scene.object("Drop").transform().position().x);
        }
        return columns;
    };
    EXPECT_EQ(columnsWith(7), columnsWith(7));
    EXPECT_NE(columnsWith(7), columnsWith(8));
}

} // namespace
} // namespace starhop::hazardtest
