// A progress file that the scores cannot live in: one line on stderr when opening, then every sign-in
// and report fails through its callback, and the file is never changed, moved or deleted.
#include "ServicesTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace starhop {
namespace {

using test_support::readBytes;
using test_support::reportNow;
using test_support::runSql;
using test_support::ServicesTempFolder;
using test_support::signInNow;
using test_support::writeBytes;

constexpr const char* kBoard = "starhop_total_stars";

struct BrokenCase {
    const char* name;
    // Puts the unusable file or folder at the path before the services open it.
    std::function<void(const std::string& path)> make;
};

class BrokenFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFile, SaysSoOnceFailsEveryRequestAndLeavesTheFileAlone) {
    ServicesTempFolder folder;
    const std::string path = folder.file("progress.db");
    GetParam().make(path);
    // Read before the services first touch the path, to be compared once they are gone.
    const std::string before = readBytes(path);

    ::testing::internal::CaptureStderr();
    auto services = openLocalGameServices(path);
    // Ends the first capture, so the line printed on opening is counted apart from anything the
    // requests print later.
    const std::string opening = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(opening.begin(), opening.end(), '\n'), 1) << opening;
    EXPECT_NE(opening.find(path), std::string::npos) << "the line names the file: " << opening;

    ::testing::internal::CaptureStderr();
    // Sign-in is tried with both values of its flag, since neither may get past the broken file.
    EXPECT_FALSE(signInNow(*services, true));
    EXPECT_FALSE(signInNow(*services, false));
    EXPECT_FALSE(services->isAuthenticated());
    EXPECT_FALSE(reportNow(*services, 9, kBoard));
    EXPECT_TRUE(services->leaderboard(kBoard).empty());
    EXPECT_EQ(services->localPlayerBest(kBoard), std::nullopt);
    EXPECT_EQ(services->localPlayerName(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "without debug logging, requests stay quiet";

    // Destroying the services first means the comparison also covers anything written while they
    // shut down.
    services.reset();
    EXPECT_TRUE(std::filesystem::exists(path));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the contents, which run to 4106
    // bytes in the first case.
    EXPECT_TRUE(readBytes(path) == before) << "the file was changed";
}

// The cases break at different depths: bytes that are no SQLite file, a path that cannot be opened
// as a file, and a sound database whose score table has other columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFile,
    ::testing::Values(
        BrokenCase{"NotADatabase",
                   [](const std::string& path) { writeBytes(path, std::string(4096, 'x') + "not sqlite"); }},
        BrokenCase{"FolderInItsPlace",
                   [](const std::string& path) { std::filesystem::create_directory(path); }},
        BrokenCase{"ForeignScoreTable",
                   [](const std::string& path) {
                       // A failed ASSERT returns only from this lambda, so the test is marked
                       // failed but its body still runs on.
                       ASSERT_EQ(runSql(path, "CREATE TABLE leaderboard_scores(name TEXT, points REAL)"), "");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// SQLite treats an empty file name as a request for a temporary database that is deleted on
// closing, so passing it through would accept scores and then lose them.
TEST(BrokenFile, NoFileNameIsRefusedRatherThanKeptInATemporaryFile) {
    ::testing::internal::CaptureStderr();
    auto services = openLocalGameServices("");
    const std::string opening = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(opening.begin(), opening.end(), '\n'), 1) << opening;
    EXPECT_FALSE(signInNow(*services, false));
}

} // namespace
} // namespace starhop
