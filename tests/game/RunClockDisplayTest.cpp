// The level's clock label during play: it counts the frames' game time, shows hyphens on boss
// levels and stands still once the run is over or the character has died.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/level/GameManager.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/ui/Text.hpp"

#include <gtest/gtest.h>

namespace starhop::gametest {
namespace {

// The level controller's displaytmp refers to the label by its id, so the two "clock" strings must
// stay the same.
json clockScene(const std::string& sceneName) {
    return scene(sceneName, {flatGround(-10, 10), character(0, kStandingY), controls(), label("clock"),
                             levelController({{"displaytmp", "clock"}})});
}

// The lookup is by name, which works because label() uses its id as the name too. The scene must
// be loaded first, as the result is not checked for null.
std::string clockLabel(GamePlay& play) {
    return play.world().findByName("clock")->getComponent<Text>()->text;
}

TEST(RunClockDisplay, CountsGameTimeFrameByFrame) {
    GamePlay play;
    play.load(clockScene("Level05"));

    // At 60 frames a second, 30 frames are 0.5 s; the 75 that follow add 1.25 s and bring the
    // clock to 1.75 s.
    play.frames(30);
    EXPECT_EQ(clockLabel(play), "00:500");
    play.frames(60 + 15);
    EXPECT_EQ(clockLabel(play), "01:750");
    // The whole seconds are cut off, not rounded: 1.75 gives 1.
    EXPECT_EQ(GameManager::contagem_inteiro, 1);
}

TEST(RunClockDisplay, BossLevelShowsHyphensWhileTheClockRuns) {
    GamePlay play;
    play.load(clockScene("BossScene02"));

    play.frames(30);
    EXPECT_EQ(clockLabel(play), "---------");
    // The hyphens replace only the text; the time underneath keeps growing.
    EXPECT_GT(play.level().runClock(), 0.0f);
}

enum class Stop { GoalReached, CharacterDead };
const char* nameOf(Stop stop) {
    return stop == Stop::GoalReached ? "GoalReached" : "CharacterDead";
}
// GoogleTest finds this overload by the argument's type and prints the case's name in failure
// messages.
void PrintTo(Stop stop, std::ostream* out) {
    *out << nameOf(stop);
}

class StoppedClock : public testing::TestWithParam<Stop> {};

TEST_P(StoppedClock, ShownTimeStaysConstant) {
    GamePlay play;
    play.load(clockScene("Level05"));
    play.frames(40);
    if (GetParam() == Stop::GoalReached)
        Zorv_MovementPlayer::gameOver = true;
    else
        GameManager::dead_state = true;
    // One frame lets the game take notice of the flag before the label, clock and best time are
    // recorded; whatever it settles in that frame is not counted as a change.
    play.frame();
    std::string shown = clockLabel(play);
    float clock = play.level().runClock();
    float best = GameManager::best_float;

    // A clock still running would gain 1.5 s over these frames, so the exact comparisons would
    // catch it.
    play.frames(90);
    EXPECT_EQ(clockLabel(play), shown);
    EXPECT_EQ(play.level().runClock(), clock);
    EXPECT_EQ(GameManager::best_float, best);
}

INSTANTIATE_TEST_SUITE_P(RunClockDisplay, StoppedClock,
                         testing::Values(Stop::GoalReached, Stop::CharacterDead),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

} // namespace
} // namespace starhop::gametest
