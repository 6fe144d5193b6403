// Slide and crouch show on the character: the slide button with the joystick pushed plays the slide
// picture for a second, with the joystick centred the crouch picture for 0.8 s, and a crouching
// character's box is lower (its feet stay on the ground).
#include "FlowScene.hpp"

#include "game/player/ControlButtons.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/anim/Animator.hpp"

#include <gtest/gtest.h>

namespace starhop::flowtest {
namespace {

struct PoseCase {
    const char* name;
    float joystick;
    const char* flag;
    const char* state;
    const char* sprite;
    double seconds;
    bool lowersBox;

    friend void PrintTo(const PoseCase& c, std::ostream* out) { *out << c.name; }
};

class SlideButtonPose : public testing::TestWithParam<PoseCase> {
protected:
    void SetUp() override {
        play.load(flowLevel("Level07", {}));
        play.frames(10);
        ASSERT_TRUE(player().grounded());
    }

    Zorv_MovementPlayer& player() { return *play.character()->getComponent<Zorv_MovementPlayer>(); }
    Animator& animator() { return *play.character()->getComponent<Animator>(); }
    const std::string& sprite() { return play.character()->getComponent<SpriteRenderer>()->sprite.name; }
    // Whether the character's box reaches up to where a standing character's head is.
    bool boxReachesHeadHeight() {
        Vec3 centre = play.character()->transform().position();
        return overlapCircle({centre.x, centre.y + 0.35f}, 0.05f, LayerMask{1u << layerFromName("Player")});
    }
    void pressSlide() {
        InputFrame input;
        input.controlPresses = {kSlideButton.tag};
        play.frame(input);
    }

    FlowScene play;
};

TEST_P(SlideButtonPose, ShowsForItsTimeThenEnds) {
    const PoseCase& c = GetParam();
    ASSERT_TRUE(boxReachesHeadHeight());
    play.setJoystick(c.joystick);
    pressSlide();
    EXPECT_EQ(animator().currentState(), c.state);
    EXPECT_EQ(sprite(), c.sprite);
    EXPECT_EQ(boxReachesHeadHeight(), !c.lowersBox);

    play.frames(play.framesIn(c.seconds) - 1);
    EXPECT_TRUE(animator().GetBool(c.flag));
    EXPECT_EQ(sprite(), c.sprite);
    EXPECT_EQ(boxReachesHeadHeight(), !c.lowersBox);
    EXPECT_TRUE(player().grounded()) << "the feet stay on the ground";

    play.frame();
    EXPECT_FALSE(animator().GetBool(c.flag));
    // The picture and the box follow the flag from the next frame on.
    play.frame();
    EXPECT_NE(animator().currentState(), c.state);
    EXPECT_NE(sprite(), c.sprite);
    EXPECT_TRUE(boxReachesHeadHeight());
}

INSTANTIATE_TEST_SUITE_P(
    FlowPoses, SlideButtonPose,
    testing::Values(PoseCase{"slide", 1.0f, "Slide", "Slide", "player_slide", 1.0, false},
                    PoseCase{"crouch", 0.0f, "Abaixar", "Crouch", "player_crouch", 0.8, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CrouchBox, KeepsTheCharacterStandingStillOnTheGround) {
    FlowScene play;
    play.load(flowLevel("Level07", {}));
    play.frames(10);
    const float standingY = play.character()->transform().position().y;
    InputFrame input;
    input.controlPresses = {kSlideButton.tag};
    play.frame(input);
    play.frames(20);
    EXPECT_NEAR(play.character()->transform().position().y, standingY, 0.01f) << "no drop, no hop";
    EXPECT_EQ(play.body().velocity().x, 0.0f);
}

} // namespace
} // namespace starhop::flowtest
