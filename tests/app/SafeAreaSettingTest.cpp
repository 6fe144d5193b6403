// The safe area given from outside: four pixel counts, or nothing at all.
#include "app/SafeAreaSetting.hpp"

#include <gtest/gtest.h>

namespace starhop {
namespace {

TEST(SafeAreaSetting, ReadsFourEdgesInPixels) {
    const auto insets = parseSafeArea("88,0,88,40");
    ASSERT_TRUE(insets);
    EXPECT_EQ(insets->left, 88.0f);
    EXPECT_EQ(insets->top, 0.0f);
    EXPECT_EQ(insets->right, 88.0f);
    EXPECT_EQ(insets->bottom, 40.0f);
}

TEST(SafeAreaSetting, RefusesAnythingElse) {
    for (const char* text : {"", "88,0,88", "88,0,88,40,1", "-1,0,0,0", "1.5,0,0,0", "88,0,88,40 ",
                             " 88,0,88,40", "a,b,c,d", "10001,0,0,0", "999999999999,0,0,0", "1,,2,3"})
        EXPECT_FALSE(parseSafeArea(text)) << '"' << text << '"';
}

} // namespace
} // namespace starhop
