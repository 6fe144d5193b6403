// The jump counter with one extra jump: a ground jump, then a somersault in the air, then nothing;
// walking off a ledge keeps the ground jump for the air; sliding down a wall gives one back.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/anim/Animator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace starhop::gametest {
namespace {

constexpr float kJumpForce = 16.0f; // the character template's

struct JumpRow {
    bool jumps;      // the press sets the upward speed to the jump force
    bool somersault; // the animator's "Flip" flag afterwards
    int jumpsLeft;
};

struct JumpSequence {
    const char* name;
    std::function<void(GamePlay&)> start;
    std::vector<JumpRow> presses;

    friend void PrintTo(const JumpSequence& c, std::ostream* out) { *out << c.name; }
};

void standOnFlatGround(GamePlay& play) {
    play.load(
        scene("Level05", {flatGround(-20, 20), character(0, kStandingY), controls(), levelController()}));
    play.physicsSteps(5);
    ASSERT_TRUE(play.character().grounded());
}

// Runs right off the end of the ground, then lets go of the joystick.
void walkOffALedge(GamePlay& play) {
    play.load(
        scene("Level05", {flatGround(-20, 1), character(0, kStandingY), controls(), levelController()}));
    play.physicsSteps(3);
    play.setJoystick(1.0f);
    for (int i = 0; i < 60 && play.character().grounded(); ++i)
        play.physicsStep();
    play.setJoystick(0.0f);
    play.physicsSteps(3);
    ASSERT_FALSE(play.character().grounded());
    ASSERT_LT(play.body().velocity().y, 0.0f);
    ASSERT_EQ(play.character().amountOfJumpsLeft, 1);
}

class JumpCounter : public testing::TestWithParam<JumpSequence> {};

TEST_P(JumpCounter, PressesInQuickSuccession) {
    GamePlay play;
    GetParam().start(play);
    ASSERT_FALSE(HasFatalFailure());

    for (std::size_t i = 0; i < GetParam().presses.size(); ++i) {
        SCOPED_TRACE("press " + std::to_string(i + 1));
        const JumpRow& row = GetParam().presses[i];
        float before = play.body().velocity().y;
        play.press("ButtonJump");
        EXPECT_EQ(play.body().velocity().y, row.jumps ? kJumpForce : before);
        EXPECT_EQ(play.character().amountOfJumpsLeft, row.jumpsLeft);
        // Airborne before the next press, as quick as the character can leave the ground.
        play.physicsSteps(2);
        ASSERT_FALSE(play.character().grounded());
        EXPECT_EQ(play.animator().GetBool("Flip"), row.somersault);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jumps, JumpCounter,
    testing::Values(JumpSequence{"fromStanding",
                                 standOnFlatGround,
                                 {{true, false, 0}, {true, true, -1}, {false, true, -1}}},
                    JumpSequence{"afterWalkingOffALedge",
                                 walkOffALedge,
                                 {{true, false, 0}, {true, true, -1}, {false, true, -1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Jumps, LandingGivesTheJumpsBackAndEndsTheSomersault) {
    GamePlay play;
    standOnFlatGround(play);
    ASSERT_FALSE(HasFatalFailure());
    play.press("ButtonJump");
    play.physicsSteps(2);
    play.press("ButtonJump");
    ASSERT_EQ(play.character().amountOfJumpsLeft, -1);

    for (int i = 0; i < 200 && !(play.character().grounded() && play.body().velocity().y <= 0.0f); ++i)
        play.physicsStep();
    play.frame();
    ASSERT_TRUE(play.character().grounded());
    EXPECT_EQ(play.character().amountOfJumpsLeft, 1);
    EXPECT_TRUE(play.character().jumpAllowed());
    EXPECT_FALSE(play.animator().GetBool("Flip"));
}

// A character that lands while running can be left rising by a hair for as long as it runs on (a
// contact whose normal is a few millionths off the vertical); that is standing, and must give the
// jumps back. A real rise, as past the lip of a ledge, must not.
struct RiseRow {
    const char* name;
    float rise;
    int jumpsLeft;
    friend void PrintTo(const RiseRow& r, std::ostream* out) { *out << r.name; }
};

class JumpRefill : public testing::TestWithParam<RiseRow> {};

TEST_P(JumpRefill, OnTheGroundWithAnUpwardSpeedOf) {
    GamePlay play;
    standOnFlatGround(play);
    ASSERT_FALSE(HasFatalFailure());
    play.character().amountOfJumpsLeft = -1;
    // The frame step reads the speed the last physics step left; a frame without a step sees it as set.
    bool sawAFrameWithoutAStep = false;
    for (int i = 0; i < 12 && !sawAFrameWithoutAStep; ++i) {
        const int steps = play.stepsRun();
        play.body().setVelocity({0.0f, GetParam().rise});
        play.frame();
        sawAFrameWithoutAStep = play.stepsRun() == steps;
    }
    ASSERT_TRUE(sawAFrameWithoutAStep);
    ASSERT_TRUE(play.character().grounded());
    EXPECT_EQ(play.character().amountOfJumpsLeft, GetParam().jumpsLeft);
}

INSTANTIATE_TEST_SUITE_P(Jumps, JumpRefill,
                         testing::Values(RiseRow{"aHairLeftByTheContact", 0.0000172f, 1},
                                         RiseRow{"risingPastALedge", 0.5f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Jumps, SlidingDownAWallGivesOneJumpBack) {
    GamePlay play;
    constexpr float kWallFace = 2.5f;
    // Clear of the wall at first, so both jumps are spent before it is reached.
    play.load(scene("Level05",
                    {wallFacingLeftAt(kWallFace), character(1.0f, 20.0f), controls(), levelController()}));
    play.physicsSteps(2);
    play.press("ButtonJump");
    play.physicsSteps(2);
    play.press("ButtonJump");
    ASSERT_EQ(play.character().amountOfJumpsLeft, -1);

    play.setJoystick(1.0f);
    for (int i = 0; i < 120 && !play.character().wallSliding(); ++i)
        play.frame();
    ASSERT_TRUE(play.character().wallSliding());
    EXPECT_EQ(play.character().amountOfJumpsLeft, 1);
    play.frame();
    EXPECT_TRUE(play.character().jumpAllowed());
}

} // namespace
} // namespace starhop::gametest
