// How the cameras frame a level on each screen: a fixed screen's whole picture fits above the bottom
// controls and inside the safe area; a following view shows the picture's full width on a narrow
// screen and rises with a phone's bottom edge.
#include "game/camera/CameraFraming.hpp"

#include "platform/draw/ViewTransform.hpp"

#include <gtest/gtest.h>

namespace starhop {
namespace {

constexpr float kHalfHeight = 6.0f;
constexpr float kHalfWidth = kHalfHeight * 16.0f / 9.0f;

draw::ViewTransform viewOf(const Framing& f, const ScreenMetrics& screen) {
    return draw::ViewTransform({f.offset.x, f.offset.y, kHalfHeight * f.zoom}, screen.size);
}

const ScreenMetrics kScreens[] = {{{1280, 720}, std::nullopt, {}},
                                  {{1560, 720}, std::nullopt, {}},
                                  {{960, 720}, std::nullopt, {}},
                                  {{1560, 720}, std::nullopt, {88, 0, 88, 40}},
                                  {{2048, 1536}, 264.0f, {}}};

TEST(CameraFraming, AFixedScreenShowsItsWholePictureAboveTheControls) {
    for (const ScreenMetrics& screen : kScreens) {
        const draw::ViewTransform view =
            viewOf(framingFor(CameraKind::FixedScreen, screen, kHalfHeight), screen);
        const draw::ScreenPoint topLeft = view.toScreen(-kHalfWidth, kHalfHeight);
        const draw::ScreenPoint bottomRight = view.toScreen(kHalfWidth, -kHalfHeight);
        const ScreenRect safe = safeRect(screen);
        const float label = float(screen.size.width);
        EXPECT_GE(topLeft.x, safe.x - 0.01f) << label;
        EXPECT_LE(bottomRight.x, safe.x + safe.width + 0.01f) << label;
        EXPECT_GE(topLeft.y, safe.y - 0.01f) << label;
        EXPECT_LE(bottomRight.y, float(screen.size.height) - bottomControlsHeight(screen) + 0.01f) << label;
    }
}

TEST(CameraFraming, AFollowingViewShowsTheFullWidthOnANarrowScreen) {
    for (CameraKind kind : {CameraKind::Sideways, CameraKind::Downward, CameraKind::Upward})
        for (const ScreenMetrics& screen : kScreens) {
            const draw::WorldArea seen = viewOf(framingFor(kind, screen, kHalfHeight), screen).visibleWorld();
            EXPECT_LE(seen.left, -kHalfWidth + 0.01f) << screen.size.width;
            EXPECT_GE(seen.right, kHalfWidth - 0.01f) << screen.size.width;
        }
}

TEST(CameraFraming, AFollowingViewRisesWithThePhonesBottomEdge) {
    const ScreenMetrics bare{{1560, 720}, std::nullopt, {}};
    const ScreenMetrics homeBar{{1560, 720}, std::nullopt, {0, 0, 0, 60}};
    const Framing a = framingFor(CameraKind::Sideways, bare, kHalfHeight);
    const Framing b = framingFor(CameraKind::Sideways, homeBar, kHalfHeight);
    // 60 pixels at 60 pixels a unit: the view centre one unit lower, the level one unit higher.
    EXPECT_NEAR(a.offset.y - b.offset.y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(a.zoom, b.zoom);
}

} // namespace
} // namespace starhop
