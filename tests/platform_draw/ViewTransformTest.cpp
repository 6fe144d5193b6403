/*
 * Checks the mapping between screen pixels and world units in both directions. One table of
 * matching pixel and world points serves two tests: screenToWorld must turn the pixel into the
 * world point, and ViewTransform must turn the world point back into the pixel. The tests after it
 * check the scale by itself and a camera with no height.
 */
#include "platform/draw/ViewTransform.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace starhop::draw {
namespace {

struct ScreenCase {
    const char* what;
    ScreenSize screen;
    // A pixel and the world point it shows; each test takes one of them as input and the other as
    // the expected result.
    float px, py;
    float worldX, worldY;
};

// Camera at (10, -4) showing 2 * 5 world units vertically: on a 1280x720 screen one unit is 72 pixels,
// on a 720x1280 portrait screen 128 pixels.
Camera testCamera() {
    Camera camera;
    camera.x = 10.0f;
    camera.y = -4.0f;
    camera.halfHeight = 5.0f;
    return camera;
}

class ScreenToWorldTable : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenToWorldTable, MapsPixelToWorldWithYUp) {
    const ScreenCase& c = GetParam();
    const WorldPoint world = screenToWorld(testCamera(), c.screen, c.px, c.py);
    EXPECT_NEAR(world.x, c.worldX, 1e-4) << c.what;
    EXPECT_NEAR(world.y, c.worldY, 1e-4) << c.what;
}

TEST_P(ScreenToWorldTable, DrawingTransformIsItsInverse) {
    const ScreenCase& c = GetParam();
    const ScreenPoint pixel = ViewTransform(testCamera(), c.screen).toScreen(c.worldX, c.worldY);
    // The tolerance is ten times that of the world test because floats near 1280 are already about
    // 0.0001 apart.
    EXPECT_NEAR(pixel.x, c.px, 1e-3) << c.what;
    EXPECT_NEAR(pixel.y, c.py, 1e-3) << c.what;
}

constexpr ScreenSize kLandscape{1280, 720};
constexpr ScreenSize kPortrait{720, 1280};
// World units from the centre to the side edge: 640 / 72 is about 8.89 in landscape and 360 / 128
// about 2.81 in portrait, while the height stays at 10 units in both.
constexpr float kLandscapeHalfWidth = 640.0f / 72.0f;
constexpr float kPortraitHalfWidth = 360.0f / 128.0f;

// One unit up and right in landscape is pixel 640 + 72 = 712 across and 360 - 72 = 288 down, as
// screen y falls while world y rises. The top edge is -4 + 5 = 1 and the bottom edge -4 - 5 = -9.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenToWorldTable,
    ::testing::Values(ScreenCase{"landscape centre", kLandscape, 640, 360, 10.0f, -4.0f},
                      ScreenCase{"landscape top left", kLandscape, 0, 0, 10.0f - kLandscapeHalfWidth, 1.0f},
                      ScreenCase{"landscape top right", kLandscape, 1280, 0, 10.0f + kLandscapeHalfWidth, 1.0f},
                      ScreenCase{"landscape bottom left", kLandscape, 0, 720, 10.0f - kLandscapeHalfWidth, -9.0f},
                      ScreenCase{"landscape bottom right", kLandscape, 1280, 720, 10.0f + kLandscapeHalfWidth,
                                 -9.0f},
                      ScreenCase{"landscape one unit up right", kLandscape, 712, 288, 11.0f, -3.0f},
                      ScreenCase{"portrait centre", kPortrait, 360, 640, 10.0f, -4.0f},
                      ScreenCase{"portrait top left", kPortrait, 0, 0, 10.0f - kPortraitHalfWidth, 1.0f},
                      ScreenCase{"portrait bottom right", kPortrait, 720, 1280, 10.0f + kPortraitHalfWidth, -9.0f}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(ViewTransform, ScaleFollowsScreenHeightAndZoom) {
    Camera camera;
    camera.halfHeight = 2.0f;
    // The height alone sets the scale: 400 pixels over 2 * 2 units is 100, and 800 over the same 4
    // units is 200.
    EXPECT_FLOAT_EQ(ViewTransform(camera, {800, 400}).pixelsPerUnit(), 100.0f);
    EXPECT_FLOAT_EQ(ViewTransform(camera, {400, 800}).pixelsPerUnit(), 200.0f);
}

TEST(ViewTransform, CollapsedZoomStaysFinite) {
    Camera camera;
    // Dividing the screen height by twice this would be a division by zero. Only finite
    // coordinates are asked for, not particular ones.
    camera.halfHeight = 0.0f;
    const WorldPoint world = screenToWorld(camera, {100, 100}, 0, 0);
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
}

} // namespace
} // namespace starhop::draw
