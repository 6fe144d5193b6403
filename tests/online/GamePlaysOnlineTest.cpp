// The game online, as a player plays it: the leaderboard button signs a new device in, a level's best
// run goes to the server, which replays it and shows it on the level's board and in the star totals;
// the token stays in a file of the user's own and out of every log. With the server away, the run
// waits in the progress file, through a restart, and goes when the server is back.
#include "OnlineGame.hpp"

#include <gtest/gtest.h>

namespace starhop::server_test {
namespace {

TEST_F(OnlineGameTest, ALevelPlayedByTheGameReachesTheServersBoards) {
    startServer();
    const GameRun run =
        play("pocket-rocket", "--scene MainMenu --frames " + std::to_string(kMenuAndLevel01Frames),
             menuThenLevel01(true));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const double time = run.report["store"]["Level01Best"].get<double>();
    EXPECT_NEAR(time, recordedTime("Level01"), 1e-9) << "the recorded run, played after the menus";

    Reply board = get("/v1/levels/Level01/scores");
    ASSERT_EQ(board.body["scores"].size(), 1u) << board.body.dump() << run.err;
    EXPECT_EQ(board.body["scores"][0]["device_name"], "pocket-rocket");
    EXPECT_EQ(board.body["scores"][0]["time"].get<double>(), time);
    EXPECT_EQ(board.body["scores"][0]["stars"], 3);
    Reply stars = get("/v1/stars");
    ASSERT_EQ(stars.body["players"].size(), 1u);
    EXPECT_EQ(stars.body["players"][0]["device_name"], "pocket-rocket");
    EXPECT_EQ(stars.body["players"][0]["stars"], 3);
    EXPECT_TRUE(waitingScores().empty()) << "answered, so out of the queue";

    // The record the game kept for its ghost, claimed a frame faster, is refused.
    auto store = Store::open(progressFile());
    std::string why;
    const auto record = store::unpackBytes(*store->getBlob(bestRunInputKey("Level01Best")), 1 << 20, why);
    ASSERT_TRUE(record) << why;
    EXPECT_EQ(post("/v1/scores", score("Level01", time - 1.0 / 60.0, *record), storedToken()).status, 422);
}

TEST_F(OnlineGameTest, TheTokenIsTheUsersAloneAndInNoLog) {
    startServer();
    const GameRun run = play("quiet", "--scene MainMenu --frames 120", "30 click LeaderboardButton\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    struct stat info {};
    ASSERT_EQ(::stat(tokenFile().c_str(), &info), 0) << run.err;
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string token = storedToken();
    ASSERT_EQ(token.size(), 64u);
    EXPECT_NE(run.err.find("registered on " + address()), std::string::npos)
        << "the menu turns the services' debug lines on:\n"
        << run.err;
    EXPECT_EQ(run.err.find(token), std::string::npos) << run.err;
    EXPECT_EQ(run.report.dump().find(token), std::string::npos);
}

TEST_F(OnlineGameTest, ARunPlayedWhileTheServerIsAwayWaitsInTheProgressAndGoesWhenItIsBack) {
    startServer();
    ASSERT_EQ(play("patient", "--scene MainMenu --frames 60", "30 click LeaderboardButton\n").exitCode, 0);
    ASSERT_TRUE(std::filesystem::exists(tokenFile()));
    stopServer();

    const GameRun offline =
        play("patient", "--scene MainMenu --frames " + std::to_string(kMenuAndLevel01Frames),
             menuThenLevel01(false));
    ASSERT_EQ(offline.exitCode, 0) << offline.err;
    EXPECT_NE(offline.err.find("score 3 for leaderboard starhop_total_stars reported"), std::string::npos)
        << "the device's own leaderboard still takes the total:\n"
        << offline.err;
    const std::vector<PendingScore> waiting = waitingScores();
    ASSERT_EQ(waiting.size(), 1u) << "kept in the progress file, as read by a later start";
    EXPECT_EQ(waiting[0].level, "Level01");
    EXPECT_EQ(waiting[0].time, offline.report["store"]["Level01Best"].get<double>());

    startServer();
    const GameRun back = play("patient", "--scene MainMenu --frames 30");
    ASSERT_EQ(back.exitCode, 0) << back.err;
    Reply board = get("/v1/levels/Level01/scores");
    ASSERT_EQ(board.body["scores"].size(), 1u) << back.err;
    EXPECT_EQ(board.body["scores"][0]["device_name"], "patient");
    EXPECT_TRUE(waitingScores().empty());
}

} // namespace
} // namespace starhop::server_test
