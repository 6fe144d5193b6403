// The star times in view: a level's start shows both times to beat for a few seconds, and the result
// screen says what the next star asks of the best time.
#include "GamePlay.hpp"

#include "app/InputScript.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/StarTimes.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/ui/Text.hpp"

#include <gtest/gtest.h>

namespace starhop::gametest {
namespace {

struct NextStarCase {
    int stars;
    const char* note;
};

class NextStar : public testing::TestWithParam<NextStarCase> {};

TEST_P(NextStar, NamesTheThresholdTheNextStarNeeds) {
    EXPECT_EQ(nextStarNote(GetParam().stars, 14.0f, 22.5f), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(StarTimes, NextStar,
                         testing::Values(NextStarCase{1, "Next star: finish under 22.50s"},
                                         NextStarCase{2, "Next star: finish under 14s"},
                                         NextStarCase{3, "All three stars!"}));

class Level01Stars : public testing::Test {
protected:
    void SetUp() override { play.loadAssetScene("Level01"); }

    GameObject* note() { return play.world().findByName("StarTimes"); }
    std::string labelOf(const std::string& name) {
        GameObject* object = play.world().findByName(name);
        return object ? object->getComponent<Text>()->text : "(no " + name + ")";
    }
    GamePlay play;
};

TEST_F(Level01Stars, TheStartShowsBothStarTimesForAFewSeconds) {
    play.frame();
    GameObject* shown = note();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(labelOf("StarTimes"), "\u2605\u2605\u2605 under 14s   \u2605\u2605 under 22s");
    // Time spent paused does not count: the note waits for the player.
    play.world().setPaused(true);
    play.frames(GamePlay::framesIn(10.0));
    play.world().setPaused(false);
    play.frames(GamePlay::framesIn(3.5));
    EXPECT_TRUE(shown->activeSelf()) << "gone before four seconds of play";
    play.frames(GamePlay::framesIn(1.0));
    EXPECT_FALSE(shown->activeSelf());
}

// The recorded run finishes in 10.75 s; with star times of 5 s and 12 s that earns two stars.
TEST_F(Level01Stars, TheResultScreenNamesTheTimeForTheNextStar) {
    play.level().tempos_estrelas = {5.0f, 12.0f};
    InputScript run =
        InputScript::parse(*files::readText(std::string(STARHOP_ASSETS_DIR) + "/runs/Level01.txt"));
    for (long frame = 1; frame <= 950; ++frame) {
        const InputFrame input = run.frame(frame);
        play.setJoystick(input.axis);
        play.frame(input);
    }
    EXPECT_EQ(labelOf("NextStarNote"), "Next star: finish under 5s");
}

} // namespace
} // namespace starhop::gametest
