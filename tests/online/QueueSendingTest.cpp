// The queue as the online backend sends it: oldest first, a score the server refuses dropped (with one
// line) so the next still goes, and a token the server no longer takes costing the sign-in, not the
// scores: they wait for the next ordinary sign-in, which registers the device again.
#include "OnlineGame.hpp"

#include "platform/services/online/OnlineGameServices.hpp"

#include <gtest/gtest.h>

namespace starhop::server_test {
namespace {

constexpr const char* kTotals = "starhop_total_stars";
// A server replays each run in about a second; this is a bound, not an expectation.
constexpr double kLongestWait = 60.0;

class QueueSending : public OnlineGameTest {
protected:
    void SetUp() override {
        OnlineGameTest::SetUp();
        startServer();
        ::setenv("USER", "sender", 1);
        store_ = Store::open(progressFile());
        services_ =
            openOnlineGameServices(address(), tokenFile(), kTotals, openInMemoryGameServices(), *store_);
        services_->setDebugLogging(true);
    }
    void TearDown() override {
        services_.reset();
        OnlineGameTest::TearDown();
    }

    // An ordinary sign-in, and whatever it lets go, answered.
    bool signIn() {
        std::optional<bool> signedIn;
        services_->authenticate(false, [&](bool ok) { signedIn = ok; });
        services_->finishReports(kLongestWait);
        return signedIn.value_or(false);
    }
    std::vector<std::string> boardNames(const std::string& level) {
        std::vector<std::string> names;
        const Reply board = get("/v1/levels/" + level + "/scores");
        for (const auto& row : board.body["scores"])
            names.push_back(row["device_name"]);
        return names;
    }

    std::unique_ptr<Store> store_;
    std::unique_ptr<GameServices> services_;
};

TEST_F(QueueSending, ARefusedScoreIsDroppedWithOneLineAndTheNextStillGoes) {
    queueScore(*store_, {0, "Level02", 3.0, recordedRun("Level02"), 1}); // a forged time
    queueScore(*store_, {0, "Level01", recordedTime("Level01"), recordedRun("Level01"), 1});
    testing::internal::CaptureStderr();
    EXPECT_TRUE(signIn());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(pendingScores(*store_).empty()) << said;
    EXPECT_EQ(boardNames("Level01"), (std::vector<std::string>{"sender"})) << said;
    EXPECT_TRUE(boardNames("Level02").empty());
    std::size_t refusals = 0;
    for (std::size_t at = said.find("refused"); at != std::string::npos; at = said.find("refused", at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 1u) << said;
    EXPECT_NE(said.find("Level02"), std::string::npos) << said;
    EXPECT_EQ(said.find(storedToken()), std::string::npos) << "debug lines never show the token";
}

TEST_F(QueueSending, ATokenTheServerNoLongerTakesCostsTheSignInNotTheScores) {
    ASSERT_TRUE(signIn());
    ASSERT_TRUE(services_->isAuthenticated());
    ASSERT_EQ(post("/v1/players/token", "", storedToken()).status, 200)
        << "renewed elsewhere: this one retires";

    queueScore(*store_, {0, "Level01", recordedTime("Level01"), recordedRun("Level01"), 1});
    testing::internal::CaptureStderr();
    services_->finishReports(kLongestWait);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no longer knows"), std::string::npos) << said;
    EXPECT_FALSE(services_->isAuthenticated()) << "a 401 is no sign-in";
    EXPECT_FALSE(std::filesystem::exists(tokenFile()));
    EXPECT_EQ(pendingScores(*store_).size(), 1u) << "the score waits";

    EXPECT_TRUE(signIn()) << "the next ordinary sign-in registers the device again";
    EXPECT_TRUE(pendingScores(*store_).empty());
    const std::vector<std::string> names = boardNames("Level01");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("sender-", 0), 0u) << names[0] << ": the old name is still taken";
    EXPECT_EQ(services_->localPlayerName(), names[0]);
}

TEST_F(QueueSending, AScoreSentAgainAfterAKillCountsOnce) {
    queueScore(*store_, {0, "Level01", recordedTime("Level01"), recordedRun("Level01"), 1});
    const auto beforeTheAnswer = store_->getBlob("leaderboard.pending");
    ASSERT_TRUE(signIn());
    ASSERT_TRUE(pendingScores(*store_).empty());
    // Killed after the server's answer, before the queue's change reached the disk: the next start
    // finds the score still waiting and sends it again.
    store_->setBlob("leaderboard.pending", *beforeTheAnswer);
    services_ = openOnlineGameServices(address(), tokenFile(), kTotals, openInMemoryGameServices(), *store_);
    services_->authenticate(true, {});
    services_->finishReports(kLongestWait);
    EXPECT_TRUE(pendingScores(*store_).empty());
    EXPECT_EQ(boardNames("Level01"), (std::vector<std::string>{"sender"}));
    EXPECT_EQ(get("/v1/stars").body["players"][0]["stars"], 3) << "not 6";
}

TEST_F(QueueSending, TheLeaderboardScreenShowsTheServersStarTotals) {
    queueScore(*store_, {0, "Level01", recordedTime("Level01"), recordedRun("Level01"), 1});
    ASSERT_TRUE(signIn());
    services_->showLeaderboard(kTotals);
    std::string shown;
    for (int i = 0; i < 10000 && !services_->takeLeaderboardRequest(shown); ++i)
        services_->finishReports(0.01);
    EXPECT_EQ(shown, kTotals);
    const std::vector<LeaderboardEntry> board = services_->leaderboard(kTotals);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].playerName, "sender");
    EXPECT_EQ(board[0].score, 3);
    EXPECT_EQ(services_->localPlayerBest(kTotals), 3);
    EXPECT_EQ(services_->leaderboardServer(kTotals), address().substr(std::string("http://").size()));
}

} // namespace
} // namespace starhop::server_test
