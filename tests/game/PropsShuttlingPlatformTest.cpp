// The shuttling platform: it waits 1.5 s after the level loads (3 s once the character has died in
// it), then moves at its speed along one of its own axes, turning at the limits a frame late and
// without clamping. After a death it jumps to its start point, waits again and goes on the way it was
// going.
#include "PropsScene.hpp"

#include "game/level/GameManager.hpp"
#include "game/props/Zorv_DownPlataform.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace starhop::propstest {
namespace {

constexpr float kStep = 2.0f / 60.0f; // one frame's move at the default speed
constexpr float kClose = 1e-4f;
constexpr int kFreshWait = 90;       // 1.5 s
constexpr int kWaitAfterDeath = 180; // 3 s
const json kFarLimits = {{"min", -100.0f}, {"max", 100.0f}};

json fields(json base, const json& more) {
    base.update(more);
    return base;
}

struct StartCase {
    const char* name;
    int deaths;
    int waitFrames;
    friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }
};

class ShuttleStart : public testing::TestWithParam<StartCase> {};

TEST_P(ShuttleStart, HoldsStillUntilItsWaitEndsThenMovesOneStepPerFrame) {
    PropsScene scene;
    GameManager::deaths = GetParam().deaths;
    scene.load({shuttlingPlatform("Shuttle", 0.0f, 0.0f, kFarLimits)});
    for (int i = 0; i < GetParam().waitFrames; ++i) {
        scene.frame();
        ASSERT_EQ(scene.positionOf("Shuttle"), Vec3{}) << "frame " << i + 1;
    }
    scene.frame();
    EXPECT_NEAR(scene.positionOf("Shuttle").x, kStep, kClose);
    scene.frame();
    EXPECT_NEAR(scene.positionOf("Shuttle").x, 2 * kStep, kClose);
}

INSTANTIATE_TEST_SUITE_P(Deaths, ShuttleStart,
                         testing::Values(StartCase{"freshLevel", 0, kFreshWait},
                                         StartCase{"afterADeath", 1, kWaitAfterDeath},
                                         StartCase{"afterSeveralDeaths", 4, kWaitAfterDeath}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShuttlingPlatform, ReadsTheDeathCountWhenItsWaitBegins) {
    PropsScene scene;
    scene.load({shuttlingPlatform("Shuttle", 0.0f, 0.0f, kFarLimits)});
    scene.frames(10);
    GameManager::deaths = 1;
    scene.frames(kFreshWait - 10 + 1);
    EXPECT_NEAR(scene.positionOf("Shuttle").x, kStep, kClose);
}

TEST(ShuttlingPlatform, TurnsTheFrameAfterPassingALimitAndOvershootsByUpToOneStep) {
    PropsScene scene;
    scene.load({shuttlingPlatform("Shuttle", 0.0f, 0.0f, {{"min", -0.95f}, {"max", 0.95f}})});
    scene.frames(kFreshWait);

    // From 0 in steps of 1/30: 29/30 is the first x at or beyond 0.95, and -29/30 the first at or
    // below -0.95 on the way back.
    std::vector<float> xs;
    for (int i = 0; i < 4 * 60; ++i) {
        scene.frame();
        xs.push_back(scene.positionOf("Shuttle").x);
    }
    EXPECT_NEAR(xs[28], 29 * kStep, kClose);
    EXPECT_NEAR(xs[29], 28 * kStep, kClose) << "the turn shows in the next frame's move";
    EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), 29 * kStep, kClose);
    EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), -29 * kStep, kClose);
    EXPECT_NEAR(xs[28 + 58], -29 * kStep, kClose);
    EXPECT_NEAR(xs[28 + 59], -28 * kStep, kClose);
}

TEST(ShuttlingPlatform, WithMinAtOrAboveMaxKeepsHeadingPositive) {
    PropsScene scene;
    scene.load({shuttlingPlatform("Shuttle", 0.5f, 0.0f, {{"min", 5.0f}, {"max", 0.0f}})});
    scene.frames(kFreshWait + 60);
    EXPECT_NEAR(scene.positionOf("Shuttle").x, 2.5f, 1e-3f);
}

struct AxisCase {
    const char* name;
    int axis;
    float turnedDegrees; // about z, in the scene
    Vec3 direction;      // in the world
    friend void PrintTo(const AxisCase& c, std::ostream* out) { *out << c.name; }
};

class ShuttleAxis : public testing::TestWithParam<AxisCase> {};

TEST_P(ShuttleAxis, MovesAlongItsOwnAxis) {
    PropsScene scene;
    json shuttle =
        shuttlingPlatform("Shuttle", 1.0f, 2.0f, fields(kFarLimits, {{"eixoMovimento", GetParam().axis}}));
    shuttle["rotation"] = {0.0f, 0.0f, GetParam().turnedDegrees};
    scene.load({shuttle});
    scene.frames(kFreshWait + 60);
    Vec3 moved = scene.positionOf("Shuttle") - Vec3{1.0f, 2.0f, 0.0f};
    Vec3 expected = GetParam().direction * 2.0f;
    EXPECT_NEAR(moved.x, expected.x, 1e-3f);
    EXPECT_NEAR(moved.y, expected.y, 1e-3f);
    EXPECT_EQ(moved.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Axes, ShuttleAxis,
                         testing::Values(AxisCase{"x", 0, 0.0f, {1, 0, 0}}, AxisCase{"y", 1, 0.0f, {0, 1, 0}},
                                         AxisCase{"noMotionForTwo", 2, 0.0f, {0, 0, 0}},
                                         AxisCase{"noMotionForMinusOne", -1, 0.0f, {0, 0, 0}},
                                         AxisCase{"xOfAPlatformTurnedAQuarter", 0, 90.0f, {0, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShuttlingPlatform, AResetJumpsToPosInicialWaitsThreeSecondsAndKeepsTheDirection) {
    PropsScene scene;
    scene.load({shuttlingPlatform("Shuttle", 0.0f, 0.0f,
                                  {{"min", -0.95f}, {"max", 0.95f}, {"posInicial", {0.5f, 0.25f, 0.0f}}})});
    scene.frames(kFreshWait + 35); // past the turn at the upper limit: heading negative
    ASSERT_NEAR(scene.positionOf("Shuttle").x, 23 * kStep, kClose);

    GameManager::deaths = 1; // as the death sequence counts it before raising the flag
    Zorv_DownPlataform::backPos = true;
    scene.frame();
    EXPECT_EQ(scene.positionOf("Shuttle"), (Vec3{0.5f, 0.25f, 0.0f}));
    EXPECT_FALSE(Zorv_DownPlataform::backPos);
    for (int i = 0; i < kWaitAfterDeath; ++i) {
        scene.frame();
        ASSERT_EQ(scene.positionOf("Shuttle"), (Vec3{0.5f, 0.25f, 0.0f}))
            << "frame " << i + 1 << " of the wait";
    }
    scene.frame();
    EXPECT_NEAR(scene.positionOf("Shuttle").x, 0.5f - kStep, kClose) << "still heading negative";
    EXPECT_EQ(scene.positionOf("Shuttle").y, 0.25f);
}

} // namespace
} // namespace starhop::propstest
