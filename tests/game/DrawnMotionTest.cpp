// Drawing between physics steps: physics runs at 50 Hz under a 60 Hz display, yet a character
// running at full speed is drawn further on at every frame, evenly; scripts keep the physics pose.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/draw/DrawList.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace starhop::gametest {
namespace {

constexpr float kRunSpeed = 5.5f;
constexpr float kStepSeconds = 0.02f;

float drawnCharacterX(World& world) {
    draw::DrawList list;
    world.buildDrawList(list);
    for (const auto& sprite : list.world)
        if (sprite.sprite.rfind("player_", 0) == 0) return sprite.x;
    throw std::runtime_error("the character is not drawn");
}

void startRunning(GamePlay& play) {
    play.load(
        scene("Level05", {flatGround(-60, 200), character(0, kStandingY), controls(), levelController()}));
    play.physicsSteps(5);
    play.setJoystick(1.0f);
    play.frames(10); // up to full speed
}

TEST(DrawnMotion, ARunningCharacterMovesOnEveryDrawnFrame) {
    GamePlay play;
    startRunning(play);
    float lastDrawn = drawnCharacterX(play.world());
    float lastPhysics = play.character().transform().position().x;
    int framesWithoutAStep = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        play.frame();
        float physics = play.character().transform().position().x;
        float drawn = drawnCharacterX(play.world());
        EXPECT_NEAR(drawn - lastDrawn, kRunSpeed * kPhoneFrame, 1e-3) << "frame " << frame;
        // At most one physics step behind the physics pose, never ahead of it.
        EXPECT_LE(drawn, physics + 1e-4f) << "frame " << frame;
        EXPECT_GE(drawn, physics - kRunSpeed * kStepSeconds - 1e-4f) << "frame " << frame;
        framesWithoutAStep += physics == lastPhysics;
        lastDrawn = drawn;
        lastPhysics = physics;
    }
    EXPECT_EQ(framesWithoutAStep, 20) << "one frame in six runs no physics step";
}

TEST(DrawnMotion, ACharacterPutSomewhereByAScriptIsDrawnThereAtOnce) {
    GamePlay play;
    startRunning(play);
    Vec3 at = play.character().transform().position();
    play.character().transform().setPosition({40.0f, at.y, at.z});
    EXPECT_EQ(drawnCharacterX(play.world()), 40.0f);
    // From there on it runs from its new place, never drawn back along the way it was moved.
    for (int frame = 1; frame <= 12; ++frame) {
        play.frame();
        float drawn = drawnCharacterX(play.world());
        EXPECT_GE(drawn, 40.0f) << "frame " << frame;
        EXPECT_LE(drawn, 40.0f + kRunSpeed * kPhoneFrame * float(frame) + 1e-3f) << "frame " << frame;
    }
}

} // namespace
} // namespace starhop::gametest
