// The leaderboard button and screen: signed in, a press opens the screen with every player's best
// and the player's own; signed out, it only asks the player to sign in, and a later press shows it.
#include "MainMenuPlay.hpp"

#include "game/menus/LeaderboardRows.hpp"
#include "platform/core/ui/Text.hpp"
#include "platform/services/Settings.hpp"

#include <gtest/gtest.h>

namespace starhop::gametest {
namespace {

// Read from the game's own settings, so the score reported below lands on the board that the
// screen shows.
const std::string kLeaderboard = loadSettings(STARHOP_ASSETS_DIR).leaderboardId;

// Throws when the object or its text is missing, so a renamed label is reported by name and cannot
// be mistaken for a blank one.
std::string textOf(World& world, const std::string& object) {
    GameObject* o = world.findByName(object);
    if (!o || !o->getComponent<Text>()) throw std::logic_error("no label " + object);
    return o->getComponent<Text>()->text;
}

struct SignInCase {
    const char* name;
    bool signedInBeforehand;
    const char* sceneAfterFirstPress;

    friend void PrintTo(const SignInCase& c, std::ostream* out) { *out << c.name; }
};

class LeaderboardButton : public testing::TestWithParam<SignInCase> {
protected:
    MainMenuPlay menu;
};

// Signing in beforehand has to come before the menu opens. Both rows end signed in, but only the
// player who was signed in before the press leaves the menu; for the other, the press is spent on
// the sign-in.
TEST_P(LeaderboardButton, ShowsTheLeaderboardOnlyToASignedInPlayer) {
    const SignInCase& c = GetParam();
    if (c.signedInBeforehand) menu.signInBeforehand();
    menu.openMenu();

    menu.click("LeaderboardButton");
    menu.frames(2);

    EXPECT_EQ(menu.world().activeSceneName(), c.sceneAfterFirstPress);
    EXPECT_TRUE(menu.services().isAuthenticated()) << "a signed-out press asks for the ordinary sign-in";
}

INSTANTIATE_TEST_SUITE_P(Table, LeaderboardButton,
                         testing::Values(SignInCase{"SignedIn", true, "Leaderboard"},
                                         SignInCase{"SignedOut", false, "MainMenu"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeaderboardButtonAfterSignIn, ASecondPressShowsTheLeaderboard) {
    MainMenuPlay menu;
    menu.openMenu();
    // Without this check a player already signed in at the start would make the first press open
    // the leaderboard, and the test would no longer cover the second press.
    ASSERT_FALSE(menu.services().isAuthenticated()) << "a silent sign-in knows no player on a new device";
    menu.click("LeaderboardButton");
    menu.frames(2);
    ASSERT_EQ(menu.world().activeSceneName(), "MainMenu");

    menu.click("LeaderboardButton");
    menu.frames(2);
    EXPECT_EQ(menu.world().activeSceneName(), "Leaderboard");
}

// One player with one score of 12 fills a single line, so the same number appears in the first row
// and as the player's own best, while the second row stays blank.
TEST(LeaderboardScreen, ListsTheBestScoresAndThePlayersOwnAndLeadsBack) {
    MainMenuPlay menu;
    menu.signInBeforehand();
    menu.services().reportScore(12, kLeaderboard, [](bool) {});
    // The report is pumped through before the menu opens, so the score is on the board by the time
    // the screen asks for it.
    menu.services().pump();
    menu.openMenu();

    menu.click("LeaderboardButton");
    menu.frames(2);
    ASSERT_EQ(menu.world().activeSceneName(), "Leaderboard");
    const std::string name = menu.services().localPlayerName();
    EXPECT_EQ(textOf(menu.world(), "Row1"), "1. " + name + "  12");
    EXPECT_EQ(textOf(menu.world(), "Row2"), "");
    EXPECT_EQ(textOf(menu.world(), "LocalBest"), "Your best: 12");
    EXPECT_EQ(textOf(menu.world(), "BoardSource"), "Kept on this device");

    menu.click("BackButton");
    // One frame is enough here, unlike the options screen's way back, which waits for the fade.
    menu.frame();
    EXPECT_EQ(menu.world().activeSceneName(), "MainMenu");
}

// The result has exactly rowCount lines whatever the board holds: one player on three lines leaves
// two blank, and three players on two lines lose the last. The entries are given best first, and
// the place number is the position in the list plus one.
TEST(LeaderboardRows, OneLinePerPlaceBestFirstAndBlankLinesBelow) {
    struct Case {
        const char* name;
        std::vector<LeaderboardEntry> entries;
        std::size_t rowCount;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"empty board", {}, 2, {"", ""}},
        {"fewer players than lines", {{"Ana", 40}}, 3, {"1. Ana  40", "", ""}},
        {"more players than lines", {{"Ana", 40}, {"Bo", 31}, {"Cy", 2}}, 2, {"1. Ana  40", "2. Bo  31"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(leaderboardRows(c.entries, c.rowCount), c.rows);
    }
}

// A missing score is passed as nullopt and not as 0, so the line can say that there is none yet
// instead of showing a number.
TEST(LeaderboardRows, TheLocalBestLineSaysWhenThereIsNoneYet) {
    EXPECT_EQ(localBestLine(int64_t{57}), "Your best: 57");
    EXPECT_EQ(localBestLine(std::nullopt), "Your best: none yet");
}

TEST(LeaderboardRows, TheSourceLineNamesTheServerOrTheDevice) {
    EXPECT_EQ(boardSourceLine("127.0.0.1:8787"), "Online at 127.0.0.1:8787");
    EXPECT_EQ(boardSourceLine(""), "Kept on this device");
}

} // namespace
} // namespace starhop::gametest
