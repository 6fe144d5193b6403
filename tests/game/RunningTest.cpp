// Running with the joystick: only a full push runs, always at the game's running speed, on the
// ground and in the air; letting go stops the character on the ground but not in the air.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/player/Zorv_MovementPlayer.hpp"

#include <gtest/gtest.h>

namespace starhop::gametest {
namespace {

constexpr float kRunSpeed = 5.5f;
// High enough that the character is still falling when the test ends.
constexpr float kSkyY = 30.0f;

// The scene asks for a slower character; the game ignores that.
const json kSlowCharacter = {{"speed", 2.0}};

json runScene(bool airborne) {
    return scene("Level05", {flatGround(-60, 60), character(0, airborne ? kSkyY : kStandingY, kSlowCharacter),
                             controls(), levelController()});
}

// Lets the character settle on the ground or start falling, joystick centred.
void begin(GamePlay& play, bool airborne) {
    play.load(runScene(airborne));
    play.physicsSteps(5);
    ASSERT_EQ(play.character().grounded(), !airborne);
}

TEST(Running, SpeedIsTheGamesWhateverTheSceneSays) {
    GamePlay play;
    play.load(runScene(false));
    EXPECT_EQ(play.character().speed, kRunSpeed);
}

struct PushCase {
    const char* name;
    float joystick;
    bool airborne;
    float velocityX; // given to the next physics step

    friend void PrintTo(const PushCase& c, std::ostream* out) { *out << c.name; }
};

class JoystickPush : public testing::TestWithParam<PushCase> {};

TEST_P(JoystickPush, RunsOnlyAtAFullPush) {
    const PushCase& c = GetParam();
    GamePlay play;
    begin(play, c.airborne);

    play.setJoystick(c.joystick);
    play.physicsStep();
    EXPECT_EQ(play.velocityGivenToLastStep().x, c.velocityX);
}

INSTANTIATE_TEST_SUITE_P(Running, JoystickPush,
                         testing::Values(PushCase{"fullRightOnGround", 1.0f, false, kRunSpeed},
                                         PushCase{"fullLeftOnGround", -1.0f, false, -kRunSpeed},
                                         PushCase{"almostFullOnGround", 0.99f, false, 0.0f},
                                         PushCase{"almostFullLeftOnGround", -0.99f, false, 0.0f},
                                         PushCase{"halfOnGround", 0.5f, false, 0.0f},
                                         PushCase{"fullRightInAir", 1.0f, true, kRunSpeed},
                                         PushCase{"fullLeftInAir", -1.0f, true, -kRunSpeed},
                                         PushCase{"almostFullInAir", 0.99f, true, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReleaseCase {
    const char* name;
    bool airborne;
    float velocityX; // given to the first physics step after the release

    friend void PrintTo(const ReleaseCase& c, std::ostream* out) { *out << c.name; }
};

class JoystickRelease : public testing::TestWithParam<ReleaseCase> {};

TEST_P(JoystickRelease, StopsOnlyOnTheGround) {
    const ReleaseCase& c = GetParam();
    GamePlay play;
    begin(play, c.airborne);
    play.setJoystick(1.0f);
    play.physicsSteps(4);
    ASSERT_EQ(play.velocityGivenToLastStep().x, kRunSpeed);

    play.setJoystick(0.0f);
    play.physicsStep();
    EXPECT_EQ(play.velocityGivenToLastStep().x, c.velocityX);
    EXPECT_EQ(play.character().grounded(), !c.airborne);
}

INSTANTIATE_TEST_SUITE_P(Running, JoystickRelease,
                         testing::Values(ReleaseCase{"onGroundStops", false, 0.0f},
                                         ReleaseCase{"inAirKeepsGoing", true, kRunSpeed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Running, KeepsRunningSpeedAcrossTheGround) {
    GamePlay play;
    begin(play, false);
    play.setJoystick(1.0f);
    play.physicsSteps(25);

    EXPECT_FLOAT_EQ(play.body().velocity().x, kRunSpeed);
    EXPECT_GT(play.world().findWithTag("Player")->transform().position().x, 2.0f);
    EXPECT_TRUE(play.character().grounded());
}

} // namespace
} // namespace starhop::gametest
