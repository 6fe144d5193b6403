/*
 * Opens a drawer that needs no window and checks that it keeps the size it was given, counts each
 * draw call as a frame and returns false for a screenshot.
 */
#include "platform/draw/Drawer.hpp"

#include <gtest/gtest.h>

namespace starhop::draw {
namespace {

TEST(HeadlessDrawer, CountsFramesReportsItsSizeAndHasNoScreenshots) {
    const std::unique_ptr<Drawer> drawer = openHeadlessDrawer({720, 1280});
    EXPECT_EQ(drawer->screenSize().width, 720);
    EXPECT_EQ(drawer->screenSize().height, 1280);
    DrawList list;
    list.world.push_back(WorldSprite{});
    drawer->draw(list);
    drawer->draw(list);
    EXPECT_EQ(drawer->framesDrawn(), 2);
    EXPECT_FALSE(drawer->saveScreenshot(::testing::TempDir() + "headless.bmp"));
}

} // namespace
} // namespace starhop::draw
