// The app around the main menu: the window opens on it, and both the window and the headless runner
// serve it the game services, answering its requests after every frame.
#include "tests/app/RunReport.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace starhop::test {
namespace {

using nlohmann::json;

TEST(MainMenuApp, TheHeadlessMenuCreatesTheStarsAndTheEffectsVolume) {
    json r = reportOf(runStarhop("--headless --scene MainMenu --frames 5"));
    EXPECT_EQ(r["scene"], "MainMenu");
    EXPECT_EQ(r["store"]["StarsTextMenu"], 0);
    EXPECT_EQ(r["store"]["Level01Stars"], -1);
    EXPECT_EQ(r["store"]["BossScene03Stars"], -1);
    EXPECT_EQ(r["store"]["SlideSoundEffect"], 1.0);
    EXPECT_EQ(r["statics"]["MainMenuScript.levelStars"], json(std::vector<int>(63, -1)));
}

// The first press signs the player in and the second shows the leaderboard: the answers to the menu's
// requests arrive only because the runner lets the services answer after each frame.
TEST(MainMenuApp, TheHeadlessRunnerAnswersTheMenusSignInAndLeaderboardRequests) {
    ScratchDir scratch;
    std::string input = scratch.write("presses.txt", "5 click LeaderboardButton\n20 click LeaderboardButton\n");
    json r = reportOf(runStarhop("--headless --scene MainMenu --frames 30 --input " + input));
    EXPECT_EQ(r["scene"], "Leaderboard");
}

TEST(MainMenuApp, TheWindowOpensOnTheMainMenu) {
    ScratchDir scratch;
    std::string store = (scratch.path / "progress.db").string();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    BinaryRun window = runStarhop("--frames 3 --store " + store);
    ASSERT_EQ(window.exitCode, 0) << window.err;

    // Only the main menu creates the star records; a level would have counted an attempt instead.
    json after = reportOf(runStarhop("--headless --scene ConfigScene --frames 1 --store " + store));
    EXPECT_EQ(after["store"]["StarsTextMenu"], 0);
    EXPECT_EQ(after["store"]["Level60Stars"], -1);
    EXPECT_FALSE(after["store"].contains("Level01Jogadas"));
}

} // namespace
} // namespace starhop::test
