// The request to show a leaderboard screen: recorded for a signed-in player only, handed to the game
// once, the newest request winning.
#include "ServicesTestSupport.hpp"

#include <gtest/gtest.h>

namespace starhop {
namespace {

using test_support::signInNow;

TEST(LeaderboardScreen, SignedOutPlayerGetsNoScreen) {
    auto services = openInMemoryGameServices();
    services->showLeaderboard("starhop_total_stars");
    std::string id;
    EXPECT_FALSE(services->takeLeaderboardRequest(id));
}

TEST(LeaderboardScreen, RequestIsHandedOverOnceNewestFirst) {
    auto services = openInMemoryGameServices();
    ASSERT_TRUE(signInNow(*services, false));
    services->showLeaderboard("speed_runs");
    services->showLeaderboard("starhop_total_stars");

    std::string id;
    ASSERT_TRUE(services->takeLeaderboardRequest(id));
    EXPECT_EQ(id, "starhop_total_stars");
    std::string again = "untouched";
    EXPECT_FALSE(services->takeLeaderboardRequest(again));
    EXPECT_EQ(again, "untouched");
}

} // namespace
} // namespace starhop
