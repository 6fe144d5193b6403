// Jumping off a wall: with the joystick centred the character hops away from the wall it faces;
// pushed, it jumps the way the joystick points. Either spends a jump and ends the slide.
#include "WallPlay.hpp"

#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/Physics2D.hpp"

#include <gtest/gtest.h>

namespace starhop::gametest {
namespace {

// The character template's pushes (its mass is 1, so a push is the change of velocity):
// hop 8 along (1, 0.6) normalised, jump 18 along (1, 2) normalised.
const Vec2 kHop{6.859943f, 4.115966f};
const Vec2 kJump{8.049845f, 16.099689f};

struct WallJumpCase {
    const char* name;
    WallSide wall;
    float joystick;
    Vec2 push; // change of velocity from the press

    friend void PrintTo(const WallJumpCase& c, std::ostream* out) { *out << c.name; }
};

class WallJump : public testing::TestWithParam<WallJumpCase> {};

TEST_P(WallJump, PushFollowsFacingOrJoystick) {
    const WallJumpCase& c = GetParam();
    GamePlay play;
    ASSERT_TRUE(slideDownAWall(play, c.wall));
    play.setJoystick(c.joystick);
    play.physicsStep();
    ASSERT_TRUE(play.character().wallSliding());
    ASSERT_EQ(play.character().amountOfJumpsLeft, 1);

    Vec2 before = play.body().velocity();
    play.press("ButtonJump");
    Vec2 after = play.body().velocity();
    EXPECT_NEAR(after.x - before.x, c.push.x, 1e-4f);
    EXPECT_NEAR(after.y - before.y, c.push.y, 1e-4f);
    EXPECT_EQ(play.character().amountOfJumpsLeft, 0);
    EXPECT_FALSE(play.character().wallSliding());
}

INSTANTIATE_TEST_SUITE_P(
    WallJumps, WallJump,
    testing::Values(WallJumpCase{"hopOffWallOnTheRight", WallSide::Right, 0.0f, {-kHop.x, kHop.y}},
                    WallJumpCase{"hopOffWallOnTheLeft", WallSide::Left, 0.0f, {kHop.x, kHop.y}},
                    WallJumpCase{"jumpAwayFromWallOnTheRight", WallSide::Right, -1.0f, {-kJump.x, kJump.y}},
                    WallJumpCase{"jumpIntoWallOnTheRight", WallSide::Right, 1.0f, {kJump.x, kJump.y}},
                    WallJumpCase{"jumpAwayFromWallOnTheLeft", WallSide::Left, 1.0f, {kJump.x, kJump.y}},
                    WallJumpCase{"jumpIntoWallOnTheLeft", WallSide::Left, -1.0f, {-kJump.x, kJump.y}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WallJumps, SecondPressAfterAWallJumpIsTheSomersault) {
    GamePlay play;
    ASSERT_TRUE(slideDownAWall(play, WallSide::Right));
    play.press("ButtonJump");
    play.physicsSteps(2);
    ASSERT_FALSE(play.character().wallSliding());
    ASSERT_EQ(play.character().amountOfJumpsLeft, 0);

    play.press("ButtonJump");
    EXPECT_EQ(play.body().velocity().y, 16.0f);
    EXPECT_EQ(play.character().amountOfJumpsLeft, -1);
}

} // namespace
} // namespace starhop::gametest
