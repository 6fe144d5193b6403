// The default progress file follows the XDG data folder rules, falling back to the working folder.
#include "platform/store/StorePath.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace starhop {
namespace {

// For both variables nullptr means unset and "" means set but empty; the cases need the two kept
// apart.
struct PathCase {
    const char* name;
    const char* xdgDataHome; // nullptr = unset
    const char* home;
    const char* expected;
};

class DefaultStorePath : public ::testing::TestWithParam<PathCase> {
protected:
    // Copies each value into a string, because the pointer from getenv may stop being valid once
    // setenv changes the environment. A variable that is unset keeps its nullopt.
    void SetUp() override {
        for (auto& [name, saved] : saved_)
            if (const char* value = std::getenv(name)) saved = value;
    }
    // Runs after a failed check too, so later tests in the process see the original environment. A
    // variable that was unset is removed again, not left empty.
    void TearDown() override {
        for (const auto& [name, saved] : saved_)
            setOrUnset(name, saved ? saved->c_str() : nullptr);
    }
    static void setOrUnset(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    std::pair<const char*, std::optional<std::string>> saved_[2] = {{"XDG_DATA_HOME", std::nullopt},
                                                                    {"HOME", std::nullopt}};
};

TEST_P(DefaultStorePath, FollowsTheEnvironment) {
    // Both variables are set or cleared in each case, so nothing from the machine running the
    // tests reaches the result.
    setOrUnset("XDG_DATA_HOME", GetParam().xdgDataHome);
    setOrUnset("HOME", GetParam().home);
    EXPECT_EQ(defaultStorePath(), GetParam().expected);
}

// An absolute XDG folder wins. An empty one or the relative "data" is passed over for .local/share
// under HOME, and with neither usable the file goes in the working folder under a longer name.
INSTANTIATE_TEST_SUITE_P(
    Environments, DefaultStorePath,
    ::testing::Values(
        PathCase{"XdgDataHome", "/data/xdg", "/home/pat", "/data/xdg/starhop/progress.db"},
        PathCase{"XdgUnset", nullptr, "/home/pat", "/home/pat/.local/share/starhop/progress.db"},
        PathCase{"XdgEmpty", "", "/home/pat", "/home/pat/.local/share/starhop/progress.db"},
        PathCase{"XdgRelativeIsIgnored", "data", "/home/pat", "/home/pat/.local/share/starhop/progress.db"},
        PathCase{"NeitherSet", nullptr, nullptr, "./starhop-progress.db"},
        PathCase{"BothEmpty", "", "", "./starhop-progress.db"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop
