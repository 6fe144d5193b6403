// Stars at the goal: the level's best time (not this run's) against its two star times gives one to
// three stars; the level's star record and the game's star total only ever grow, by the stars gained
// over the record; and the total goes to the leaderboard after every completion.
#include "CompletionLevel.hpp"

#include "game/level/GameManager.hpp"
#include "game/menus/MainMenuScript.hpp"

#include <gtest/gtest.h>

namespace starhop::completiontest {
namespace {

// From the goal to the stars: 1.5 s of result texts, then 2 s of banner.
constexpr double kUntilStars = 3.5;
const std::vector<std::string> kThreeLit = {"star", "star", "star"};
const std::vector<std::string> kTwoLit = {"star", "star", "star_dark"};
const std::vector<std::string> kOneLit = {"star", "star_dark", "star_dark"};

struct Threshold {
    const char* name;
    float bestTime;
    int stars;

    friend void PrintTo(const Threshold& t, std::ostream* out) { *out << t.name; }
};

class StarThresholds : public testing::TestWithParam<Threshold> {};

// Every case finishes slower than its stored best, so the stars come from the best time alone.
TEST_P(StarThresholds, TheBestTimeEarnsTheStars) {
    const Threshold& c = GetParam();
    CompletionPlay level;
    level.load("Level05", {c.bestTime, 3});
    level.runUntil(level.finishAt(5.2) + level.play().framesIn(kUntilStars));

    EXPECT_EQ(level.storedFloat(kBestKey), c.bestTime) << "a slower run keeps the best";
    EXPECT_EQ(level.storedInt(kCountKey), c.stars);
    EXPECT_EQ(level.starPictures(), c.stars == 3 ? kThreeLit : c.stars == 2 ? kTwoLit : kOneLit);
    std::vector<bool> bursts = {true, c.stars >= 2, c.stars == 3};
    EXPECT_EQ(level.burstsPlayed(), bursts) << "one burst per earned star";
    EXPECT_EQ(level.text("current"), "05:200");
}

INSTANTIATE_TEST_SUITE_P(Best, StarThresholds,
                         testing::Values(Threshold{"WellUnderTheFirstTime", 2.54f, 3},
                                         Threshold{"ExactlyTheFirstTime", 3.0f, 1},
                                         Threshold{"BetweenTheTimes", 3.7f, 2},
                                         Threshold{"ExactlyTheSecondTime", 4.5f, 1},
                                         Threshold{"OverTheSecondTime", 5.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RecordCase {
    const char* name;
    int recordBefore;
    int totalBefore;
    EarlierProgress earlier;
    double runTime;
    int stars;
    int recordAfter;
    int totalAfter;

    friend void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }
};

class StarRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(StarRecord, TheTotalGrowsByTheStarsGainedOverTheRecord) {
    const RecordCase& c = GetParam();
    CompletionPlay level;
    MainMenuScript::levelStars[kLevelIndex] = c.recordBefore;
    MainMenuScript::starsValue = c.totalBefore;
    level.store().setInt(kRecordKey, c.recordBefore);
    level.store().setInt("StarsTextMenu", c.totalBefore);
    level.load("Level05", c.earlier);
    level.runUntil(level.finishAt(c.runTime) + level.play().framesIn(kUntilStars));

    EXPECT_EQ(level.storedInt(kCountKey), c.stars);
    EXPECT_EQ(MainMenuScript::levelStars[kLevelIndex], c.recordAfter);
    EXPECT_EQ(level.storedInt(kRecordKey), c.recordAfter);
    EXPECT_EQ(MainMenuScript::starsValue, c.totalAfter);
    EXPECT_EQ(level.storedInt("StarsTextMenu"), c.totalAfter);
    EXPECT_EQ(level.reportedScore(), c.totalAfter) << "the total is reported, changed or not";
}

INSTANTIATE_TEST_SUITE_P(
    Completions, StarRecord,
    testing::Values(
        // A first attempt: the best time is this run's, and the level was never completed.
        RecordCase{"FirstCompletionWithThreeStars", -1, 0, {}, 2.54, 3, 2, 3},
        RecordCase{"FirstCompletionWithOneStar", -1, 4, {}, 4.8, 1, 0, 5},
        RecordCase{"FromOneStarToThree", 0, 5, {5.0f, 2}, 2.9, 3, 2, 7},
        RecordCase{"FromTwoStarsToThree", 1, 4, {4.0f, 2}, 2.0, 3, 2, 5},
        RecordCase{"WorseRunAfterThreeStars", 2, 9, {2.5f, 4}, 5.0, 3, 2, 9},
        RecordCase{"WorseRunAfterTwoStars", 1, 6, {4.0f, 2}, 6.0, 2, 1, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstCompletion, StoresThisRunAsTheBestAndShowsIt) {
    CompletionPlay level;
    level.load("Level05");
    const long goal = level.finishAt(2.54);
    const float runTime = level.play().level().runClock();
    ASSERT_EQ(GameManager::jogadas, 1);

    EXPECT_FLOAT_EQ(GameManager::best_float, runTime) << "the first completion's time is the best";
    EXPECT_EQ(level.storedFloat(kBestKey), GameManager::best_float);
    EXPECT_EQ(level.text("best"), "02:540");
    EXPECT_EQ(level.text("current"), "02:540");
    EXPECT_EQ(level.text("deathCount"), "0");
    level.runUntil(goal + level.play().framesIn(kUntilStars));
    EXPECT_EQ(level.starPictures(), kThreeLit);
}

} // namespace
} // namespace starhop::completiontest
