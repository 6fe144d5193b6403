// The on-screen controls after the character is made anew (as a teleport does): the canvas keeps
// the old character's listeners, which must be skipped, and drives only the live character.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/player/ControlButtons.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Button.hpp"

#include <gtest/gtest.h>

namespace starhop::gametest {
namespace {

class RecreatedCharacter : public testing::Test {
protected:
    // The first character must live for a few steps so that its listeners are on the controls
    // before it is destroyed. The new one then gets five steps to land, as the tests start from a
    // grounded character.
    void SetUp() override {
        play.load(
            scene("Level05", {flatGround(-60, 60), character(0, kStandingY), controls(), levelController()}));
        play.physicsSteps(3);
        World& world = play.world();
        world.destroy(world.findWithTag("Player"));
        world.instantiate(world.loadTemplate("Player"), {6.0f, kStandingY, 0.0f});
        play.physicsSteps(5);
        // Guards the setup: with two characters left, the tests could be reading the wrong one.
        ASSERT_EQ(world.findAllWithTag("Player").size(), 1u);
        ASSERT_TRUE(play.character().grounded());
    }

    std::size_t listenersOn(const std::string& controlTag) {
        return play.world().findWithTag(controlTag)->getComponent<Button>()->listenerCount();
    }

    GamePlay play;
};

TEST_F(RecreatedCharacter, JumpButtonJumpsOnlyTheLiveCharacter) {
    // One listener from the destroyed character and one from the live one; with fewer, the press
    // below would not meet a stale listener and would prove nothing.
    ASSERT_EQ(listenersOn("ButtonJump"), 2u);

    InputFrame input;
    input.controlPresses = {kJumpButton.tag};
    play.frame(input);
    // The press must reach the live character: its jumps are used up and its body moves upwards.
    EXPECT_EQ(play.character().amountOfJumpsLeft, 0);
    EXPECT_GT(play.body().velocity().y, 10.0f);
}

TEST_F(RecreatedCharacter, SlideButtonSlidesOnlyTheLiveCharacter) {
    // As with the jump, both listeners must be present for the press to test the stale one.
    ASSERT_EQ(listenersOn("ButtonSlide"), 2u);

    play.setJoystick(1.0f);
    InputFrame input;
    input.controlPresses = {kSlideButton.tag};
    play.frame(input);
    EXPECT_TRUE(play.animator().GetBool("Slide"));
}

// The joystick has no listener count to check, so the effect is read from the live body: full left
// gives -5.5 and turns the character round.
TEST_F(RecreatedCharacter, JoystickDrivesTheLiveCharacter) {
    play.setJoystick(-1.0f);
    play.physicsStep();
    EXPECT_FLOAT_EQ(play.body().velocity().x, -5.5f);
    EXPECT_FALSE(play.character().facingRight());
}

} // namespace
} // namespace starhop::gametest
