// A character's box running along a floor made of two separate boxes (a row of breaking blocks beside
// the ground) at the game's speed and step: wherever a step leaves it before the seam it runs on over
// the seam, and a box whose top stands above its bottom still stops it like a wall.
#include "PhysicsScene.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace starhop::physics::test {
namespace {

constexpr float kGameStep = 0.02f; // the game's physics runs at 50 Hz
constexpr float kRunSpeed = 5.5f;  // the character's running speed
constexpr Vec2 kHalfSize{0.35f, 0.55f};

// The box's left side after running left from startX for as many steps as reach well past x = 0:
// ground to its right ([0, 10], top at 0) and a box to its left ([-2, 0]) whose top is at leftTop.
float leftSideAfterRun(float startX, float leftTop) {
    PhysicsWorld world({0.0f, -39.2f});
    const std::pair<Vec2, Vec2> floors[] = {
        {{5.0f, -0.5f}, {5.0f, 0.5f}}, {{-1.0f, (leftTop - 1.0f) / 2.0f}, {1.0f, (leftTop + 1.0f) / 2.0f}}};
    for (const auto& [centre, half] : floors) {
        BodyDef floorDef;
        floorDef.position = centre;
        ShapeDef floorShape;
        floorShape.halfSize = half;
        world.addShape(world.createBody(floorDef), floorShape);
    }
    BodyDef runnerDef;
    runnerDef.type = BodyType::Dynamic;
    runnerDef.position = {startX, kHalfSize.y + 0.01f};
    const BodyId runner = world.createBody(runnerDef);
    ShapeDef runnerShape;
    runnerShape.halfSize = kHalfSize;
    world.addShape(runner, runnerShape);
    for (int i = 0; i < 25; ++i)
        world.step(kGameStep); // comes to rest on the ground
    for (int i = 0; i < 40; ++i) {
        world.setVelocity(runner, {-kRunSpeed, world.velocity(runner).y});
        world.step(kGameStep);
    }
    return world.position(runner).x - kHalfSize.x;
}

// Starts a hundredth of a unit apart over one step's run, so that some start ends a step with the
// box's side just short of the seam.
std::vector<float> startsOverOneStep() {
    std::vector<float> starts;
    for (int i = 0; i <= 11; ++i)
        starts.push_back(2.0f + 0.01f * float(i));
    return starts;
}

TEST(FloorSeam, ABoxRunsOverTheSeamOfALevelFloorFromEveryStart) {
    for (float start : startsOverOneStep())
        EXPECT_LT(leftSideAfterRun(start, 0.0f), -1.0f) << "starting at x = " << start;
}

TEST(FloorSeam, AStepUpAsLowAsAFifthOfAUnitStillStopsTheBox) {
    for (float start : startsOverOneStep())
        EXPECT_NEAR(leftSideAfterRun(start, 0.2f), 0.0f, 0.02f) << "starting at x = " << start;
}

} // namespace
} // namespace starhop::physics::test
