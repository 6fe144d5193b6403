// The aiming turret: it guards a rectangle whose limits count as inside, faces the character there,
// and fires a bullet with its sound on the shared effects source one full interval plus one frame
// after it starts counting. The countdown stands still while the character is outside the zone and
// waits at a full interval while there is no character at all.
#include "HazardScene.hpp"

#include "game/level/GameManager.hpp"
#include "game/menus/SliderSoundEffectScript.hpp"

#include <gtest/gtest.h>

namespace starhop::hazardtest {
namespace {

constexpr float kAngleTolerance = 1e-3f;

// A turret at the origin guarding x from -4 to 4 and y from -2 to 3.
json turret(float interval) {
    return withScript("Turret", 0.0f, 0.0f, "Zorv_ShooterScript",
                      {{"startBtwShots", interval},
                       {"balaPrefab", "TestBullet"},
                       {"xInicial", -4},
                       {"xFinal", 4},
                       {"yInicial", -2},
                       {"yFinal", 3},
                       {"shotSound", "click"}});
}

void loadTurretLevel(HazardScene& scene, float interval, Vec2 heroAt, float bulletSpeed = 0.0f) {
    scene.addTemplate("TestBullet", bulletTemplate("Bullet", "Zorv_BalaScript", {{"speed", bulletSpeed}}));
    scene.load({effectsController(), turret(interval), hero(heroAt.x, heroAt.y)});
}

float turretAngle(const HazardScene& scene) {
    return scene.object("Turret").transform().eulerAngles().z;
}

struct ZoneCase {
    const char* name;
    Vec2 at;
    bool inside;
};

class TurretZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(TurretZone, LimitsBelongToTheZone) {
    HazardScene scene;
    // No wait between shots: one bullet in each frame the character is inside.
    loadTurretLevel(scene, 0.0f, GetParam().at);
    scene.frames(3);
    EXPECT_EQ(scene.creationFrames("Bullet").size(), GetParam().inside ? 3u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, TurretZone,
    ::testing::Values(ZoneCase{"OnLeft", {-4.0f, 0.0f}, true}, ZoneCase{"OnRight", {4.0f, 0.0f}, true},
                      ZoneCase{"OnBottom", {0.0f, -2.0f}, true}, ZoneCase{"OnTop", {0.0f, 3.0f}, true},
                      ZoneCase{"OnCorner", {4.0f, 3.0f}, true}, ZoneCase{"LeftOfIt", {-4.01f, 0.0f}, false},
                      ZoneCase{"RightOfIt", {4.01f, 0.0f}, false}, ZoneCase{"BelowIt", {0.0f, -2.01f}, false},
                      ZoneCase{"AboveIt", {0.0f, 3.01f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Turret, FirstShotComesAFullIntervalPlusOneFrameAfterCreationWithItsSoundOnTheEffectsSource) {
    HazardScene scene;
    SliderSoundEffectScript::volumeSoundEffect = 0.75f;
    loadTurretLevel(scene, 0.5f, {1.0f, 1.0f});
    const long start = scene.frameNumber();
    scene.frames(2 * kFramesPerSecond);

    // 0.5 s is 32 frames of counting; the shot is the frame after.
    const std::vector<long> shots = scene.creationFrames("Bullet");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_EQ(shots[0], start + 33);
    EXPECT_EQ(shots[1], start + 66) << "the next interval counts from the shot";
    const auto sounds = scene.eventsOf("sound", shots[0]);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].detail["clip"], "click");
    EXPECT_EQ(sounds[0].detail["volume"], 0.75f) << "at the effects volume";
}

TEST(Turret, LeavingTheZoneFreezesTheCountdownAndTheReturnFinishesIt) {
    HazardScene scene;
    loadTurretLevel(scene, 1.0f, {1.0f, 1.0f});
    scene.frames(40); // 0.625 s counted, 0.375 s left
    scene.moveTo("Hero", {10.0f, 1.0f});
    scene.frames(5 * kFramesPerSecond);
    EXPECT_TRUE(scene.creationFrames("Bullet").empty());

    scene.moveTo("Hero", {-1.0f, 1.0f});
    const long back = scene.frameNumber();
    scene.frames(kFramesPerSecond);
    const std::vector<long> shots = scene.creationFrames("Bullet");
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots[0], back + 25) << "the 0.375 s left (24 frames), plus one frame";
}

TEST(Turret, HoldsAFullIntervalWhileThereIsNoCharacter) {
    HazardScene scene;
    loadTurretLevel(scene, 0.5f, {1.0f, 1.0f});
    scene.frames(30); // almost ready to fire
    scene.object("Hero").setTag("Untagged");
    scene.frames(kFramesPerSecond);
    scene.object("Hero").setTag("Player");
    const long back = scene.frameNumber();
    scene.frames(kFramesPerSecond);
    const std::vector<long> shots = scene.creationFrames("Bullet");
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots[0], back + 33);
}

TEST(Turret, FacesTheCharacterInTheZoneAndKeepsItsLastAimOutsideIt) {
    HazardScene scene;
    loadTurretLevel(scene, 10.0f, {-2.0f, 2.0f});
    scene.frame();
    EXPECT_NEAR(turretAngle(scene), 135.0f, kAngleTolerance);
    scene.moveTo("Hero", {3.0f, -1.0f});
    scene.frame();
    // atan2(-1, 3) is -18.43 degrees, read back as the same turn counted from 0 to 360.
    EXPECT_NEAR(turretAngle(scene), 341.56505f, kAngleTolerance);
    scene.moveTo("Hero", {3.0f, 8.0f}); // above the zone
    scene.frame();
    EXPECT_NEAR(turretAngle(scene), 341.56505f, kAngleTolerance);
}

TEST(TurretBullet, FliesStraightAlongTheLineChosenAtItsCreationAndIsNotGuided) {
    HazardScene scene;
    loadTurretLevel(scene, 0.0f, {-3.0f, 3.0f}, 4.0f); // up and to the left, 135 degrees
    scene.frame();
    scene.moveTo("Hero", {10.0f, 10.0f}); // out of the zone: no more shots, and the bullet ignores it
    scene.frames(kFramesPerSecond / 2);
    const std::vector<GameObject*> bullets = scene.all("Bullet");
    ASSERT_EQ(bullets.size(), 1u);
    // Half a second at 4 units a second, moved in every frame after the one it was made in.
    const float travelled = 4.0f * float(kFramesPerSecond / 2) / float(kFramesPerSecond);
    const Vec3 p = bullets[0]->transform().position();
    EXPECT_NEAR(p.x, -travelled * 0.70710678f, 1e-4f);
    EXPECT_NEAR(p.y, travelled * 0.70710678f, 1e-4f);
    EXPECT_NEAR(bullets[0]->transform().eulerAngles().z, 135.0f, kAngleTolerance);
}

TEST(TurretBullet, MadeWithNoCharacterIsNotAimedAndGoesInItsFirstFrame) {
    HazardScene scene;
    scene.addTemplate("TestBullet", bulletTemplate("Bullet", "Zorv_BalaScript", {{"speed", 3}}));
    scene.load({effectsController()});
    World& world = scene.world();
    GameObject* bullet = world.instantiate(world.loadTemplate("TestBullet"), {1.0f, 2.0f, 0.0f});
    EXPECT_EQ(bullet->transform().eulerAngles().z, 0.0f);
    scene.frame();
    EXPECT_EQ(scene.find("Bullet"), nullptr);
}

TEST(TurretBullet, InFlightGoesInTheFrameAfterTheCharacterDoes) {
    HazardScene scene;
    loadTurretLevel(scene, 0.0f, {2.0f, 0.0f}, 0.0f);
    scene.frame();
    scene.moveTo("Hero", {20.0f, 0.0f});
    scene.frame();
    ASSERT_EQ(scene.all("Bullet").size(), 1u);
    scene.object("Hero").setTag("DiePlayer");
    scene.frame();
    EXPECT_TRUE(scene.all("Bullet").empty());
}

} // namespace
} // namespace starhop::hazardtest

namespace starhop::hazardtest {
namespace {

// A real death in a real level: the level controller takes the character away for 3 s.
TEST(TurretDuringADeath, HoldsItsCountdownAndTheBulletsInFlightGo) {
    flowtest::FlowScene scene(kFrame);
    scene.assets().write("templates/TestBullet.json",
                         bulletTemplate("Bullet", "Zorv_BalaScript", {{"speed", 0}}).dump());
    json guard = turret(0.5f);
    guard["position"] = {6, 3};
    scene.load(flowtest::flowLevel("TurretLevel", {guard}));
    scene.frames(40);
    ASSERT_EQ(scene.count("Obstaculo"), 1) << "one bullet hanging in the air";

    scene.level().RestartGame();
    scene.frame();
    EXPECT_EQ(scene.count("Obstaculo"), 0) << "gone in the frame after the character";
    long back = 0;
    for (int i = 0; i < 4 * kFramesPerSecond && !back; ++i) {
        scene.frame();
        if (scene.character()) back = scene.world().frameCount();
    }
    ASSERT_NE(back, 0) << "the character came back";
    scene.frames(kFramesPerSecond);

    std::vector<long> shots;
    for (const LoggedEvent& e : scene.eventsOf("create"))
        if (e.detail["name"] == "Bullet") shots.push_back(e.frame);
    ASSERT_EQ(shots.size(), 2u) << "one before the death, none while away, one after the return";
    EXPECT_EQ(shots[1], back + 33) << "a full interval from the return, plus one frame";
}

} // namespace
} // namespace starhop::hazardtest
