// The settings: built-in values, what settings.json changes, and problems that keep a default.
#include "platform/services/Settings.hpp"
#include "ServicesTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace starhop {
namespace {

using test_support::ServicesTempFolder;
using test_support::writeBytes;

// Compares loaded settings with this default-constructed object, which holds the built-in values.
// loadSettings is given a folder and looks for settings.json there, while parseSettings takes the
// text directly, which suits the table of faulty inputs. Stderr is captured wherever silence or
// the number of messages is part of the rule. The server address has its own test because an
// environment variable can override the file.
const Settings kBuiltIn;

TEST(Settings, ShippedFileHoldsTheBuiltInValues) {
    ::testing::internal::CaptureStderr();
    const Settings shipped = loadSettings(STARHOP_ASSETS_DIR);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // The literal pins the id itself; comparing only file and built-in value would miss a change
    // made to both.
    EXPECT_EQ(shipped.leaderboardId, "starhop_total_stars");
    EXPECT_EQ(shipped.leaderboardId, kBuiltIn.leaderboardId);
    EXPECT_EQ(shipped.rateUsAddress, kBuiltIn.rateUsAddress);
    EXPECT_EQ(shipped.moreGamesAddress, kBuiltIn.moreGamesAddress);
}

TEST(Settings, MissingFileMeansBuiltInValuesQuietly) {
    ServicesTempFolder folder;
    ::testing::internal::CaptureStderr();
    // An empty name gives the path of the folder itself, which exists but holds no settings.json.
    const Settings loaded = loadSettings(folder.file(""));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(loaded.leaderboardId, kBuiltIn.leaderboardId);
    EXPECT_EQ(loaded.rateUsAddress, kBuiltIn.rateUsAddress);
}

TEST(Settings, FileInTheAssetsFolderChangesWhatItNames) {
    ServicesTempFolder folder;
    writeBytes(folder.file("settings.json"),
               R"({"leaderboardId": "weekly", "moreGamesAddress": "https://games.example/all"})");
    const Settings loaded = loadSettings(folder.file(""));
    EXPECT_EQ(loaded.leaderboardId, "weekly");
    EXPECT_EQ(loaded.moreGamesAddress, "https://games.example/all");
    EXPECT_EQ(loaded.rateUsAddress, kBuiltIn.rateUsAddress) << "not named, so built in";
}

// Three states of the variable are told apart: unset leaves the file's address in force, a value
// replaces it, and an empty value replaces it with "". The environment belongs to the whole
// process, so the variable is cleared first, to shut out the caller's setting, and again at the
// end for later tests.
TEST(Settings, TheLeaderboardServerComesFromTheEnvironmentBeforeTheFile) {
    const Settings file = parseSettings(R"({"leaderboardServer": "https://scores.example.net"})", "settings.json");
    ::unsetenv("STARHOP_LEADERBOARD_SERVER");
    EXPECT_EQ(leaderboardServerAddress(kBuiltIn), "") << "none built in: the leaderboards stay on the device";
    EXPECT_EQ(leaderboardServerAddress(file), "https://scores.example.net");
    ::setenv("STARHOP_LEADERBOARD_SERVER", "http://127.0.0.1:8787", 1);
    EXPECT_EQ(leaderboardServerAddress(file), "http://127.0.0.1:8787");
    ::setenv("STARHOP_LEADERBOARD_SERVER", "", 1);
    EXPECT_EQ(leaderboardServerAddress(file), "") << "set but empty: this run stays on the device";
    ::unsetenv("STARHOP_LEADERBOARD_SERVER");
}

// expectedLines counts the newlines on stderr, one for each problem found.
struct ProblemCase {
    const char* name;
    const char* text;
    const char* expectedLeaderboardId;
    long expectedLines;
};

class SettingsProblem : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(SettingsProblem, KeepsTheDefaultAndSaysSoOncePerProblem) {
    const ProblemCase& c = GetParam();
    ::testing::internal::CaptureStderr();
    // The second argument is only the name used in messages; no file is read. The last check below
    // looks for it in the log.
    const Settings loaded = parseSettings(c.text, "settings.json");
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(loaded.leaderboardId, c.expectedLeaderboardId);
    // Holds for every row, including those where rateUsAddress is misspelled or has the wrong
    // type.
    EXPECT_EQ(loaded.rateUsAddress, kBuiltIn.rateUsAddress);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), c.expectedLines) << log;
    EXPECT_NE(log.find("settings.json"), std::string::npos) << log;
}

// A text that cannot be used as a whole costs one line, while faults in single entries are counted
// separately: TwoProblems has null and false as values and gives 2. One bad entry does not spoil
// its neighbours, so the misspelled name is reported and "weekly" still takes effect.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsProblem,
    ::testing::Values(ProblemCase{"NotJson", "{leaderboardId: weekly", "starhop_total_stars", 1},
                      ProblemCase{"NotAnObject", R"(["weekly"])", "starhop_total_stars", 1},
                      ProblemCase{"NumberValue", R"({"leaderboardId": 7})", "starhop_total_stars", 1},
                      ProblemCase{"EmptyValue", R"({"leaderboardId": ""})", "starhop_total_stars", 1},
                      ProblemCase{"MisspelledNameBesideGoodOne",
                                  R"({"rateUsAdress": "https://x.example", "leaderboardId": "weekly"})",
                                  "weekly", 1},
                      ProblemCase{"TwoProblems", R"({"leaderboardId": null, "rateUsAddress": false})",
                                  "starhop_total_stars", 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop
