// Turning round: a full push the other way turns the character half way about its vertical axis
// in the same physics step, and never while it slides down a wall.
#include "WallPlay.hpp"

#include "game/player/Zorv_MovementPlayer.hpp"

#include <gtest/gtest.h>

namespace starhop::gametest {
namespace {

Transform& characterTransform(GamePlay& play) {
    return play.world().findWithTag("Player")->transform();
}

void expectFacing(GamePlay& play, int direction) {
    Transform& t = characterTransform(play);
    EXPECT_EQ(play.character().facing(), direction);
    EXPECT_EQ(play.character().facingRight(), direction > 0);
    EXPECT_NEAR(t.right().x, float(direction), 1e-5f);
    EXPECT_NEAR(t.up().y, 1.0f, 1e-5f);
    EXPECT_EQ(t.mirrored(), direction < 0);
}

TEST(Turning, FullPushTheOtherWayTurnsInTheSameStep) {
    GamePlay play;
    play.load(
        scene("Level05", {flatGround(-20, 20), character(0, kStandingY), controls(), levelController()}));
    play.physicsSteps(3);
    expectFacing(play, 1);

    play.setJoystick(-1.0f);
    play.physicsStep();
    expectFacing(play, -1);
    EXPECT_EQ(play.velocityGivenToLastStep().x, -5.5f);

    play.setJoystick(1.0f);
    play.physicsStep();
    expectFacing(play, 1);
    EXPECT_EQ(play.velocityGivenToLastStep().x, 5.5f);
}

TEST(Turning, PushBelowFullDoesNotTurn) {
    GamePlay play;
    play.load(
        scene("Level05", {flatGround(-20, 20), character(0, kStandingY), controls(), levelController()}));
    play.setJoystick(-0.99f);
    play.physicsSteps(3);
    expectFacing(play, 1);
}

TEST(Turning, NoTurnWhileWallSliding) {
    GamePlay play;
    ASSERT_TRUE(slideDownAWall(play, WallSide::Right));

    play.setJoystick(-1.0f);
    play.physicsStep();
    expectFacing(play, 1);

    play.character().Flip();
    expectFacing(play, 1);
}

} // namespace
} // namespace starhop::gametest
