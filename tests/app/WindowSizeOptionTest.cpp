// The window game's --size: a phone's shape looked at on a desktop, refused when it is no size.
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

namespace starhop {
namespace {

ParsedOptions parsed(const char* size) {
    const char* argv[] = {"starhop", "--size", size};
    return parseCommandLine(3, argv);
}

TEST(WindowSizeOption, TakesWidthByHeight) {
    const ParsedOptions p = parsed("1560x720");
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->windowWidth, 1560);
    EXPECT_EQ(p.options->windowHeight, 720);
}

TEST(WindowSizeOption, RefusesWhatIsNoWindowSize) {
    for (const char* size :
         {"1560", "1560x", "x720", "100x720", "1560x720x2", "-1560x720", "99999x720", "wide"})
        EXPECT_FALSE(parsed(size).options) << size;
}

TEST(WindowSizeOption, ARecordedRunMayPlayInTheWindow) {
    const char* argv[] = {"starhop", "--scene", "Level01", "--input", "run.txt"};
    EXPECT_TRUE(parseCommandLine(5, argv).options);
}

} // namespace
} // namespace starhop
