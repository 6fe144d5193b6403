// The swinging platform: a triangle wave on the game clock between pos1 and pos2, one leg taking
// 1 / speed seconds. The clock is the game's, not the level's, so every swinging platform shares one
// phase, whenever its level was loaded.
#include "PropsScene.hpp"

#include <gtest/gtest.h>

namespace starhop::propstest {
namespace {

const Vec3 kPos1{0.0f, 0.0f, 0.0f};
const Vec3 kPos2{4.0f, 2.0f, 0.0f};

json swingFields(float speed) {
    return {{"pos1", {kPos1.x, kPos1.y, kPos1.z}}, {"pos2", {kPos2.x, kPos2.y, kPos2.z}}, {"speed", speed}};
}

Vec3 atPhase(float f) {
    return kPos1 + (kPos2 - kPos1) * f;
}

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct PhaseCase {
    float speed;
    double clock; // seconds of game time
    float phase;
    friend void PrintTo(const PhaseCase& c, std::ostream* out) {
        *out << "speed " << c.speed << " at " << c.clock << " s";
    }
};

class SwingPhase : public testing::TestWithParam<PhaseCase> {};

TEST_P(SwingPhase, FollowsTheTriangleWaveOfTheGameClock) {
    PropsScene scene;
    scene.load({swingingPlatform("Swing", 10.0f, 10.0f, swingFields(GetParam().speed))});
    scene.frames(framesIn(GetParam().clock));
    expectNear(scene.positionOf("Swing"), atPhase(GetParam().phase));
}

INSTANTIATE_TEST_SUITE_P(
    Phases, SwingPhase,
    testing::Values(PhaseCase{0.5f, 0.5, 0.25f}, PhaseCase{0.5f, 1.0, 0.5f}, PhaseCase{0.5f, 2.0, 1.0f},
                    PhaseCase{0.5f, 3.0, 0.5f}, PhaseCase{0.5f, 4.0, 0.0f}, PhaseCase{0.5f, 5.0, 0.5f},
                    PhaseCase{2.0f, 0.25, 0.5f}, PhaseCase{2.0f, 0.5, 1.0f}, PhaseCase{2.0f, 1.0, 0.0f},
                    // Going back in time runs the same wave: r = -0.5 reduced into [0, 2) is 1.5.
                    PhaseCase{-0.5f, 1.0, 0.5f}, PhaseCase{-0.5f, 0.5, 0.25f}, PhaseCase{-0.5f, 2.0, 1.0f},
                    PhaseCase{0.0f, 1.0, 0.0f}));

TEST(SwingingPlatform, LeavesItsScenePositionOnTheFirstFrame) {
    PropsScene scene;
    scene.load({swingingPlatform("Swing", 10.0f, 10.0f, swingFields(0.5f))});
    scene.frame();
    expectNear(scene.positionOf("Swing"), atPhase(0.5f / 60.0f));
}

TEST(SwingingPlatform, KeepsTheGameClocksPhaseAcrossALevelLoad) {
    PropsScene scene;
    scene.load({marker("Somewhere", {})});
    scene.frames(60);
    scene.load({swingingPlatform("Swing", 10.0f, 10.0f, swingFields(0.5f))});
    scene.frame();
    expectNear(scene.positionOf("Swing"), atPhase(0.5f * 61.0f / 60.0f));
}

} // namespace
} // namespace starhop::propstest
