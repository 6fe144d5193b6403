// A boss level at the goal: no times to compare, always three stars, and three stars added to the
// total the first time only, with the completion mark stored and the total reported.
#include "CompletionLevel.hpp"

#include "game/level/GameManager.hpp"
#include "game/menus/MainMenuScript.hpp"

#include <gtest/gtest.h>

namespace starhop::completiontest {
namespace {

// Each run starts from a total of 10: the first completion makes it 13 and reports it, a repeated
// one leaves 10 and reports nothing.
struct BossRun {
    const char* name;
    bool completedBefore;
    int totalAfter;
    bool reported;

    friend void PrintTo(const BossRun& r, std::ostream* out) { *out << r.name; }
};

class BossCompletion : public testing::TestWithParam<BossRun> {};

TEST_P(BossCompletion, ShowsThreeStarsAndAwardsThemOnce) {
    const BossRun& run = GetParam();
    CompletionPlay level;
    // The total lives both in this static field and in the store, so both start at 10 and both are
    // checked afterwards.
    MainMenuScript::starsValue = 10;
    level.store().setInt("StarsTextMenu", 10);
    // Stored before the level loads, as an earlier completion would have left it.
    if (run.completedBefore) level.store().setInt(kBossMarkKey, 1);
    level.load("BossScene02");
    // Six seconds is over both star times (3.0 and 4.5), so a level judged by time would earn one
    // star here and fail the three-star checks.
    level.runUntil(level.finishAt(6.0) + level.play().framesIn(3.5));

    EXPECT_EQ(level.starPictures(), (std::vector<std::string>{"star", "star", "star"}));
    EXPECT_EQ(level.burstsPlayed(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(MainMenuScript::starsValue, run.totalAfter);
    EXPECT_EQ(level.storedInt("StarsTextMenu"), run.totalAfter);
    EXPECT_EQ(level.storedInt(kBossMarkKey), 1);
    // A repeat expects no score at all, which is different from a report of the unchanged 10.
    EXPECT_EQ(level.reportedScore(), run.reported ? std::optional<int64_t>(run.totalAfter) : std::nullopt);

    EXPECT_EQ(level.text("best"), "") << "a boss level shows no times";
    EXPECT_EQ(level.text("current"), "");
    EXPECT_EQ(level.storedInt(kCountKey), std::nullopt) << "boss levels keep no star count";
    EXPECT_EQ(MainMenuScript::levelStars[kLevelIndex], -1) << "nor a star record";
}

INSTANTIATE_TEST_SUITE_P(Boss, BossCompletion,
                         testing::Values(BossRun{"FirstTime", false, 13, true},
                                         BossRun{"SecondTime", true, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::completiontest
