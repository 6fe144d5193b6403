// Boss entries: each opens once the last level of its group has been entered and the group's star
// sum reaches its gate (40, 45, 50); the group label never shows more than the gate. A boss whose
// gating level was never entered asks for that level first, whatever the stars.
#include "LevelSelectScreen.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace starhop::levelselecttest {
namespace {

struct BossGateCase {
    int group; // 0, 1 or 2
    int starSum;
    const char* label;
    bool opens;

    friend void PrintTo(const BossGateCase& c, std::ostream* out) {
        *out << "group " << c.group + 1 << " with " << c.starSum << " stars";
    }
};

std::string bossEntry(int group) {
    return "EntryBossScene0" + std::to_string(group + 1);
}
std::string bossScene(int group) {
    return "BossScene0" + std::to_string(group + 1);
}
std::string sumLabel(int group) {
    return "Group" + std::to_string(group + 1) + "StarsSum";
}
// The last level of the group gates its boss.
std::string gatingAttempts(int group) {
    return levelName(20 * (group + 1)) + "Jogadas";
}

class BossGate : public testing::TestWithParam<BossGateCase> {};

TEST_P(BossGate, OpensAtTheGroupsStarSum) {
    const BossGateCase& c = GetParam();
    LevelSelectScreen screen;
    screen.giveGroupStars(c.group, c.starSum);
    screen.enterLevel(gatingAttempts(c.group));
    screen.open();
    EXPECT_EQ(screen.label(sumLabel(c.group)), c.label);

    screen.press(bossEntry(c.group));

    EXPECT_EQ(screen.warningShown(kStarsWarning, kStarsFlag), !c.opens);
    EXPECT_FALSE(screen.warningShown(kCompleteWarning, kCompleteFlag));
    EXPECT_EQ(screen.clicksPlayed(), c.opens ? 1 : 0);
    // An open entry loads its arena; a closed one stays on the level select.
    screen.play.frame();
    EXPECT_EQ(screen.world().activeSceneName(), c.opens ? bossScene(c.group) : "LevelSelect");
}

INSTANTIATE_TEST_SUITE_P(
    LevelSelect, BossGate,
    testing::Values(BossGateCase{0, 39, "39/40", false}, BossGateCase{0, 40, "40/40", true},
                    BossGateCase{0, 52, "40/40", true}, BossGateCase{1, 44, "44/45", false},
                    BossGateCase{1, 45, "45/45", true}, BossGateCase{1, 60, "45/45", true},
                    BossGateCase{2, 49, "49/50", false}, BossGateCase{2, 50, "50/50", true}));

class BossGateUnplayed : public testing::TestWithParam<int> {};

TEST_P(BossGateUnplayed, AsksForTheGatingLevelWhateverTheStars) {
    const int group = GetParam();
    LevelSelectScreen screen;
    screen.giveGroupStars(group, 60);
    screen.open();

    screen.press(bossEntry(group));

    EXPECT_TRUE(screen.warningShown(kCompleteWarning, kCompleteFlag));
    EXPECT_FALSE(screen.warningShown(kStarsWarning, kStarsFlag));
    EXPECT_EQ(screen.clicksPlayed(), 0);
    EXPECT_EQ(screen.label("MissingSceneMessage"), "");
}

INSTANTIATE_TEST_SUITE_P(LevelSelect, BossGateUnplayed, testing::Values(0, 1, 2));

TEST(LevelSelectGates, TheStarsOfOneGroupDoNotOpenAnotherGroupsBoss) {
    LevelSelectScreen screen;
    screen.giveGroupStars(0, 60);
    screen.giveGroupStars(2, 60);
    screen.enterLevel(gatingAttempts(1));
    screen.open();

    screen.press(bossEntry(1));

    EXPECT_TRUE(screen.warningShown(kStarsWarning, kStarsFlag));
}

} // namespace
} // namespace starhop::levelselecttest
