// Sliding down a wall: a fast fall is cut to the wall-slide speed at the next physics step, a slower
// one is left alone, and a hop with no direction still spends a jump and ends the slide.
#include "WallPlay.hpp"

#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/Physics2D.hpp"

#include <gtest/gtest.h>

namespace starhop::gametest {
namespace {

struct FallCase {
    const char* name;
    float fallSpeed;  // downwards, set on the body while sliding
    float givenSpeed; // downwards, given to the next physics step

    friend void PrintTo(const FallCase& c, std::ostream* out) { *out << c.name; }
};

class WallSlideFall : public testing::TestWithParam<FallCase> {};

TEST_P(WallSlideFall, FallSpeedIsCutToTheSlideSpeed) {
    GamePlay play;
    ASSERT_TRUE(slideDownAWall(play, WallSide::Right));
    ASSERT_EQ(play.character().wallSlideSpeed, 2.5f);

    play.body().setVelocity({0.0f, -GetParam().fallSpeed});
    play.physicsStep();
    EXPECT_EQ(play.velocityGivenToLastStep().y, -GetParam().givenSpeed);
}

INSTANTIATE_TEST_SUITE_P(WallSlide, WallSlideFall,
                         testing::Values(FallCase{"fastFallIsCut", 12.0f, 2.5f},
                                         FallCase{"justFasterIsCut", 2.6f, 2.5f},
                                         FallCase{"slideSpeedStays", 2.5f, 2.5f},
                                         FallCase{"slowerFallLeftAlone", 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WallSlide, SteadySlideKeepsTheSlideSpeed) {
    GamePlay play;
    ASSERT_TRUE(slideDownAWall(play, WallSide::Left));
    play.physicsSteps(20);
    EXPECT_TRUE(play.character().wallSliding());
    EXPECT_EQ(play.velocityGivenToLastStep().y, -2.5f);
}

TEST(WallSlide, StandingOnTheGroundBesideAWallIsNoSlide) {
    GamePlay play;
    play.load(
        scene("Level05", {flatGround(-20, kWallFace), wallFacingLeftAt(kWallFace),
                          character(kWallFace - kBesideWall, kStandingY), controls(), levelController()}));
    play.physicsSteps(10);
    EXPECT_TRUE(play.character().grounded());
    EXPECT_FALSE(play.character().wallSliding());
}

TEST(WallSlide, HopWithNoDirectionSpendsAJumpAndEndsTheSlide) {
    GamePlay play;
    ASSERT_TRUE(slideDownAWall(play, WallSide::Right, {{"wallHopDirection", {0, 0}}}));
    EXPECT_EQ(play.character().wallHopDirection, (Vec2{0.0f, 0.0f}));
    ASSERT_EQ(play.character().amountOfJumpsLeft, 1);

    Vec2 before = play.body().velocity();
    play.press("ButtonJump");
    EXPECT_EQ(play.body().velocity(), before);
    EXPECT_EQ(play.character().amountOfJumpsLeft, 0);
    EXPECT_FALSE(play.character().wallSliding());
}

} // namespace
} // namespace starhop::gametest
