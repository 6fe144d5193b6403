// Signing in to the offline game services: a silent sign-in works only for a player who signed in
// ordinarily on this device before, and the profile made by that first sign-in is kept in the file.
#include "ServicesTestSupport.hpp"

#include <gtest/gtest.h>

namespace starhop {
namespace {

using test_support::ScopedUser;
using test_support::ServicesTempFolder;
using test_support::signInNow;

// Signs in through signInNow, with one services object standing for one run of the game and an
// earlier object on the same file standing for an earlier run. Being signed in belongs to the
// object and is lost with it, while the profile belongs to the file, so a new run can know the
// player's name before anyone signs in. Tests that check the name set USER first, because a new
// profile is named after it.
struct SignInCase {
    const char* name;
    bool ordinarySignInInEarlierRun;
    bool silent;
    bool expected;
};

class SignInAcrossRuns : public ::testing::TestWithParam<SignInCase> {};

TEST_P(SignInAcrossRuns, SilentSignInNeedsAProfileFromAnEarlierOrdinarySignIn) {
    const SignInCase& c = GetParam();
    ServicesTempFolder folder;
    const std::string path = folder.file("progress.db");
    // The block closes the earlier run before the one under test opens, so only the file can carry
    // the profile across.
    if (c.ordinarySignInInEarlierRun) {
        auto earlierRun = openLocalGameServices(path);
        ASSERT_TRUE(signInNow(*earlierRun, false));
    }

    auto services = openLocalGameServices(path);
    EXPECT_FALSE(services->isAuthenticated()) << "a new run starts signed out";
    EXPECT_EQ(signInNow(*services, c.silent), c.expected);
    EXPECT_EQ(services->isAuthenticated(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SignInAcrossRuns,
                         ::testing::Values(SignInCase{"SilentOnFirstRun", false, true, false},
                                           SignInCase{"OrdinaryOnFirstRun", false, false, true},
                                           SignInCase{"SilentAfterEarlierSignIn", true, true, true},
                                           SignInCase{"OrdinaryAfterEarlierSignIn", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SignIn, FailedSilentSignInLeavesNoProfileBehind) {
    ServicesTempFolder folder;
    const std::string path = folder.file("progress.db");
    {
        auto services = openLocalGameServices(path);
        EXPECT_FALSE(signInNow(*services, true));
        EXPECT_EQ(services->localPlayerName(), "");
    }
    auto nextRun = openLocalGameServices(path);
    // A second silent attempt is the probe: had the failed one stored a profile, this one would
    // find it and succeed.
    EXPECT_FALSE(signInNow(*nextRun, true));
}

TEST(SignIn, SilentSignInSucceedsLaterInTheSameRunAfterAnOrdinaryOne) {
    auto services = openInMemoryGameServices();
    EXPECT_FALSE(signInNow(*services, true));
    EXPECT_TRUE(signInNow(*services, false));
    // The profile just made counts at once, without reopening; the same call failed two lines
    // earlier.
    EXPECT_TRUE(signInNow(*services, true));
}

// In user, nullopt means USER is unset and "" means it is set but empty; both must end in the
// fallback name.
struct NameCase {
    const char* name;
    std::optional<std::string> user;
    const char* expected;
};

class NewPlayerName : public ::testing::TestWithParam<NameCase> {};

TEST_P(NewPlayerName, ComesFromTheLoginNameOrIsPlayer) {
    const NameCase& c = GetParam();
    // Set before the services open, so the name is in place whether it is read at opening or at
    // sign-in.
    ScopedUser user(c.user);
    auto services = openInMemoryGameServices();
    ASSERT_TRUE(signInNow(*services, false));
    EXPECT_EQ(services->localPlayerName(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewPlayerName,
                         ::testing::Values(NameCase{"LoginName", "ana", "ana"},
                                           NameCase{"NoLoginName", std::nullopt, "Player"},
                                           NameCase{"EmptyLoginName", "", "Player"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SignIn, ProfileKeepsItsNameWhenTheLoginNameChanges) {
    ServicesTempFolder folder;
    const std::string path = folder.file("progress.db");
    {
        // Leaving the block closes the services and then restores USER, so the second ScopedUser
        // below saves the original value and not this one.
        ScopedUser user("ana");
        auto services = openLocalGameServices(path);
        ASSERT_TRUE(signInNow(*services, false));
    }
    ScopedUser user("bruno");
    auto services = openLocalGameServices(path);
    // Read before any sign-in, so the name can only come from the stored profile. The sign-in that
    // follows must not rename it to the current login name.
    EXPECT_EQ(services->localPlayerName(), "ana") << "known before signing in again";
    ASSERT_TRUE(signInNow(*services, false));
    EXPECT_EQ(services->localPlayerName(), "ana");
}

TEST(SignIn, MissingFolderIsMade) {
    ServicesTempFolder folder;
    // Neither data nor data/starhop exists yet. SQLite creates a missing database file but not its
    // folders, so opening the services has to make both levels.
    const std::string path = folder.file("data/starhop/progress.db");
    auto services = openLocalGameServices(path);
    EXPECT_TRUE(signInNow(*services, false));
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
} // namespace starhop
