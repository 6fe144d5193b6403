// The slide button: with the joystick pushed the character slides for a second (with its sound),
// with the joystick centred it crouches and cannot run for 0.8 s; no jumping during a slide.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/player/ControlButtons.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/EventLog.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/anim/Animator.hpp"

#include <gtest/gtest.h>

namespace starhop::gametest {
namespace {

constexpr double kSlideSeconds = 1.0;
constexpr double kCrouchSeconds = 0.8;

// SetUp puts a standing character on flat ground with the joystick centred, so a test that wants a
// slide must push the joystick before calling pressSlide.
class SlideButton : public testing::Test {
protected:
    void SetUp() override {
        play.load(
            scene("Level05", {flatGround(-60, 60), character(0, kStandingY), controls(), levelController()}));
        play.physicsSteps(5);
        // A failed assertion here also skips the test body, so no test runs with the character in
        // the air.
        ASSERT_TRUE(play.character().grounded());
        play.world().events().enabled = true;
    }

    // Presses the slide button in a frame of its own, as a finger on the screen does.
    void pressSlide() {
        InputFrame input;
        input.controlPresses = {kSlideButton.tag};
        play.frame(input);
    }

    // Counts over the whole log, which the fixture never clears, so a second press is expected to
    // bring the total to 2.
    int soundsPlayed(const std::string& clip) {
        int count = 0;
        for (const auto& event : play.world().events().events())
            if (event.type == "sound" && event.detail.value("clip", "") == clip) ++count;
        return count;
    }

    bool sliding() { return play.animator().GetBool("Slide"); }
    bool crouching() { return play.animator().GetBool("Abaixar"); }

    GamePlay play;
};

TEST_F(SlideButton, PushedJoystickSlidesForOneSecond) {
    play.setJoystick(1.0f);
    pressSlide();
    EXPECT_TRUE(sliding());
    EXPECT_FALSE(crouching());
    EXPECT_EQ(soundsPlayed("slide"), 1);

    // The press used a frame of its own. If framesIn gave 60, the slide must still be on 59 frames
    // later and be off after the 60th.
    play.frames(GamePlay::framesIn(kSlideSeconds) - 1);
    EXPECT_TRUE(sliding());
    play.frame();
    EXPECT_FALSE(sliding());
}

TEST_F(SlideButton, SecondPressHalfASecondLaterStillEndsOneSecondAfterTheFirst) {
    play.setJoystick(-1.0f);
    pressSlide();
    // The second press takes the last frame of this half second, and the next half second is split
    // the same way, so the slide is checked one full second after the first press.
    play.frames(GamePlay::framesIn(0.5) - 1);
    pressSlide();
    EXPECT_EQ(soundsPlayed("slide"), 2);

    play.frames(GamePlay::framesIn(0.5) - 1);
    EXPECT_TRUE(sliding());
    play.frame();
    EXPECT_FALSE(sliding());
    // Runs past the moment a full second from the second press would end, so a slide restarted
    // late would show.
    play.frames(GamePlay::framesIn(0.75));
    EXPECT_FALSE(sliding());
}

TEST_F(SlideButton, CentredJoystickCrouchesWithoutRunningOrSound) {
    pressSlide();
    EXPECT_TRUE(crouching());
    EXPECT_FALSE(sliding());
    EXPECT_FALSE(play.character().runAllowed());
    EXPECT_EQ(soundsPlayed("slide"), 0);

    // A full push during the crouch does not run.
    play.setJoystick(1.0f);
    play.frames(GamePlay::framesIn(kCrouchSeconds) - 1);
    EXPECT_TRUE(crouching());
    EXPECT_FALSE(play.character().runAllowed());
    EXPECT_EQ(play.velocityGivenToLastStep().x, 0.0f);

    play.frame();
    EXPECT_FALSE(crouching());
    EXPECT_TRUE(play.character().runAllowed());
    // Velocity is handed over in a physics step, so one must run before the regained run can be
    // read.
    play.physicsStep();
    EXPECT_EQ(play.velocityGivenToLastStep().x, 5.5f);
    EXPECT_EQ(soundsPlayed("slide"), 0);
}

TEST_F(SlideButton, JumpDoesNothingWhileSliding) {
    play.setJoystick(1.0f);
    pressSlide();
    ASSERT_TRUE(sliding());

    float before = play.body().velocity().y;
    play.press("ButtonJump");
    EXPECT_EQ(play.body().velocity().y, before);
    // The refused press must not use up the jump either.
    EXPECT_EQ(play.character().amountOfJumpsLeft, 1);

    play.frames(GamePlay::framesIn(kSlideSeconds));
    ASSERT_FALSE(sliding());
    play.press("ButtonJump");
    EXPECT_EQ(play.body().velocity().y, 16.0f);
}

} // namespace
} // namespace starhop::gametest
