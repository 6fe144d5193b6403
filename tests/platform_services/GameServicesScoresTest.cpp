// Score reports: only a signed-in player's count, each leaderboard keeps every player's best, the
// scores stay in the progress file across runs, and the progress store's own table is left alone.
#include "ServicesTestSupport.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace starhop {
namespace {

using test_support::queryNumber;
using test_support::reportNow;
using test_support::runSql;
using test_support::ScopedUser;
using test_support::ServicesTempFolder;
using test_support::signInNow;

// Drives score reports through reportNow and reads the results back through the services or, where
// that would prove too little, through raw SQL on a second connection. The lifetime of one
// services object stands for one run of the game, so destroying it and opening another on the same
// path shows what really reached the file. Tests about being signed out or about several runs open
// their own services, while the others share a fixture whose player has already signed in.
constexpr const char* kBoard = "starhop_total_stars";

class Scores : public ::testing::Test {
protected:
    // Members are initialised before SetUp runs, so the services are already open here. A failed
    // fatal assertion in SetUp also keeps the test body from running signed out.
    void SetUp() override { ASSERT_TRUE(signInNow(*services, false)); }

    void reopen() {
        // The old object goes first; a plain assignment would open the new one while the old still
        // held the file. The new run starts signed out, so reports after reopen() need another
        // sign-in, while reading the best does not.
        services.reset();
        services = openLocalGameServices(path);
    }

    // Declaration order matters: the user name is set before the services open, and path needs
    // folder. Destruction runs in reverse, so the services close before their folder is deleted.
    ScopedUser user{"ana"};
    ServicesTempFolder folder;
    std::string path = folder.file("progress.db");
    std::unique_ptr<GameServices> services = openLocalGameServices(path);
};

TEST(ScoresSignedOut, ReportBeforeSignInFailsAndKeepsNothing) {
    auto services = openInMemoryGameServices();
    EXPECT_FALSE(reportNow(*services, 10, kBoard));
    EXPECT_TRUE(services->leaderboard(kBoard).empty());
    EXPECT_EQ(services->localPlayerBest(kBoard), std::nullopt);
}

TEST(ScoresSignedOut, ProfileFromAnEarlierRunIsNotASignIn) {
    ServicesTempFolder folder;
    const std::string path = folder.file("progress.db");
    // The temporary services object dies with this statement, so the earlier run is over before
    // the next one opens the file.
    ASSERT_TRUE(signInNow(*openLocalGameServices(path), false));
    auto services = openLocalGameServices(path);
    EXPECT_FALSE(reportNow(*services, 10, kBoard));
    EXPECT_EQ(services->localPlayerBest(kBoard), std::nullopt);
}

struct BestCase {
    const char* name;
    std::vector<int64_t> reports;
    int64_t best;
};

class BestScore : public ::testing::TestWithParam<BestCase> {};

TEST_P(BestScore, IsTheHighestReportedAndSurvivesReopening) {
    const BestCase& c = GetParam();
    ServicesTempFolder folder;
    const std::string path = folder.file("progress.db");
    {
        auto services = openLocalGameServices(path);
        ASSERT_TRUE(signInNow(*services, false));
        for (int64_t score : c.reports)
            EXPECT_TRUE(reportNow(*services, score, kBoard))
                << "a report that is not a new best still succeeds";
        EXPECT_EQ(services->localPlayerBest(kBoard), c.best);
    }
    // This run never signs in: the player's best is found from the stored profile alone.
    auto nextRun = openLocalGameServices(path);
    EXPECT_EQ(nextRun->localPlayerBest(kBoard), c.best);
    ASSERT_EQ(nextRun->leaderboard(kBoard).size(), 1u) << "one entry per player";
    EXPECT_EQ(nextRun->leaderboard(kBoard)[0].score, c.best);
}

// AllNegative catches a best that starts from 0, which would beat -3. Beyond32Bits catches
// narrowing: 4'000'000'000 cut to a signed 32-bit value is -294'967'296, and 7 would then win.
INSTANTIATE_TEST_SUITE_P(Cases, BestScore,
                         ::testing::Values(BestCase{"Rising", {3, 9, 12}, 12},
                                           BestCase{"FallingKeepsFirst", {63, 40, 2}, 63},
                                           BestCase{"PeakInMiddle", {5, 70, 8}, 70},
                                           BestCase{"AllNegative", {-8, -3, -5}, -3},
                                           BestCase{"Beyond32Bits", {4'000'000'000LL, 7}, 4'000'000'000LL}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scores, LeaderboardListsBestFirstAndEqualScoresByName) {
    // Other players' rows go in by SQL because reportScore only reports for the local player. The
    // table must already exist by now. Zoe is inserted before carl, so insertion order cannot pass
    // for name order, and dan's 500 would head the list if boards were mixed.
    ASSERT_EQ(runSql(path, "INSERT INTO leaderboard_scores(leaderboard_id, player_name, score) VALUES"
                           "('starhop_total_stars', 'zoe', 40), ('starhop_total_stars', 'bea', 99),"
                           "('starhop_total_stars', 'carl', 40), ('other_board', 'dan', 500)"),
              "");
    ASSERT_TRUE(reportNow(*services, 41, kBoard));

    const std::vector<LeaderboardEntry> board = services->leaderboard(kBoard);
    std::vector<std::pair<std::string, int64_t>> listed;
    for (const LeaderboardEntry& entry : board)
        listed.emplace_back(entry.playerName, entry.score);
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, int64_t>>{
                          {"bea", 99}, {"ana", 41}, {"carl", 40}, {"zoe", 40}}));
}

TEST_F(Scores, LeaderboardsAreKeptApart) {
    ASSERT_TRUE(reportNow(*services, 30, kBoard));
    ASSERT_TRUE(reportNow(*services, 5, "speed_runs"));
    EXPECT_EQ(services->localPlayerBest(kBoard), 30);
    EXPECT_EQ(services->localPlayerBest("speed_runs"), 5);
    EXPECT_TRUE(services->leaderboard("unknown_board").empty());
}

TEST_F(Scores, ProgressTableInTheSameFileIsLeftAlone) {
    // What the progress store keeps beside the scores, written through its own connection.
    ASSERT_EQ(runSql(path, "CREATE TABLE progress(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                           "int_value INTEGER, float_value REAL);"
                           "INSERT INTO progress VALUES('StarsTextMenu', 0, 17, NULL)"),
              "");
    ASSERT_TRUE(reportNow(*services, 17, kBoard));
    // Reopening makes the checks below cover opening an existing file as well as writing a score
    // to it.
    reopen();
    EXPECT_EQ(services->localPlayerBest(kBoard), 17);
    EXPECT_EQ(queryNumber(path, "SELECT int_value FROM progress WHERE key = 'StarsTextMenu'"), 17);
    EXPECT_EQ(queryNumber(path, "SELECT count(*) FROM progress"), 1);
}

} // namespace
} // namespace starhop
