// A closed entry answers with a warning for 11 seconds, silently, and only one warning shows at a
// time: presses of closed entries while one is up are ignored, while open entries still open.
#include "LevelSelectScreen.hpp"

#include <gtest/gtest.h>

namespace starhop::levelselecttest {
namespace {

// The entry of Level03 stays closed until Level02 has been entered; the first boss's entry asks for
// stars once Level20 has been entered.
constexpr const char* kClosedLevelEntry = "EntryLevel03";
constexpr const char* kStarlessBossEntry = "EntryBossScene01";

bool bodyShown(LevelSelectScreen& screen, const std::string& warning) {
    return screen.world().findByName(warning)->findChild("Body")->activeSelf();
}

class LevelSelectWarning : public testing::Test {
protected:
    void SetUp() override {
        screen.enterLevel("Level20Jogadas");
        screen.open();
    }
    LevelSelectScreen screen;
};

TEST_F(LevelSelectWarning, AClosedEntryShowsItsWarningWithoutAClick) {
    screen.press(kClosedLevelEntry);
    screen.play.frame();

    EXPECT_TRUE(screen.warningShown(kCompleteWarning, kCompleteFlag));
    EXPECT_TRUE(bodyShown(screen, kCompleteWarning));
    EXPECT_FALSE(bodyShown(screen, kStarsWarning));
    EXPECT_EQ(screen.clicksPlayed(), 0);
    EXPECT_EQ(screen.world().activeSceneName(), "LevelSelect");
}

TEST_F(LevelSelectWarning, OnlyOneWarningShowsAtATime) {
    screen.press(kClosedLevelEntry);
    screen.waitSeconds(5.0);
    screen.press(kStarlessBossEntry);
    screen.waitSeconds(5.9);

    EXPECT_TRUE(screen.warningShown(kCompleteWarning, kCompleteFlag));
    EXPECT_FALSE(screen.warningShown(kStarsWarning, kStarsFlag));

    screen.waitSeconds(0.2);
    EXPECT_FALSE(screen.warningShown(kCompleteWarning, kCompleteFlag));
    EXPECT_FALSE(bodyShown(screen, kCompleteWarning));

    screen.press(kStarlessBossEntry);
    EXPECT_TRUE(screen.warningShown(kStarsWarning, kStarsFlag));
    EXPECT_EQ(screen.clicksPlayed(), 0);
}

// An ignored press starts nothing: the next warning gets its whole 11 seconds.
TEST_F(LevelSelectWarning, AnIgnoredPressDoesNotCutTheNextWarningShort) {
    screen.press(kClosedLevelEntry);
    screen.waitSeconds(10.0);
    screen.press(kClosedLevelEntry);
    screen.waitSeconds(1.1);
    EXPECT_FALSE(screen.warningShown(kCompleteWarning, kCompleteFlag));

    screen.press(kClosedLevelEntry);
    screen.waitSeconds(10.8);
    EXPECT_TRUE(screen.warningShown(kCompleteWarning, kCompleteFlag));
}

TEST_F(LevelSelectWarning, AnOpenEntryStillOpensWhileAWarningShows) {
    screen.press(kClosedLevelEntry);
    screen.press("EntryLevel01");
    screen.play.frame();

    EXPECT_EQ(screen.world().activeSceneName(), "Level01");
    EXPECT_EQ(screen.clicksPlayed(), 1);
}

} // namespace
} // namespace starhop::levelselecttest
