// Debug logging: one stderr line per request while on, none while off.
#include "ServicesTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace starhop {
namespace {

// Four requests: two sign-ins (one failing), a score report and a leaderboard screen.
std::string stderrOfFourRequests(bool debugLogging) {
    auto services = openInMemoryGameServices();
    services->setDebugLogging(debugLogging);
    ::testing::internal::CaptureStderr();
    services->authenticate(true, nullptr);
    services->authenticate(false, nullptr);
    services->reportScore(21, "starhop_total_stars", nullptr);
    services->pump();
    services->showLeaderboard("starhop_total_stars");
    return ::testing::internal::GetCapturedStderr();
}

TEST(DebugLogging, OnWritesOneLinePerRequest) {
    const std::string log = stderrOfFourRequests(true);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4) << log;
    EXPECT_NE(log.find("21"), std::string::npos) << "the report line gives the score: " << log;
}

TEST(DebugLogging, OffWritesNothing) {
    EXPECT_EQ(stderrOfFourRequests(false), "");
}

} // namespace
} // namespace starhop
