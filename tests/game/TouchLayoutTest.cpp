// Where the touch controls sit: thumb-sized by the screen's density (as on a phone where it is not
// known, never bigger than on a phone), in the corners, clear of each other and inside the edges a
// phone keeps for itself, wherever the player drags them.
#include "game/touch/TouchLayout.hpp"

#include <gtest/gtest.h>

namespace starhop {
namespace {

bool inside(const ScreenRect& r, const ScreenRect& area) {
    constexpr float kSlack = 0.01f;
    return r.x >= area.x - kSlack && r.y >= area.y - kSlack &&
           r.x + r.width <= area.x + area.width + kSlack && r.y + r.height <= area.y + area.height + kSlack;
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct SizeCase {
    const char* name;
    ScreenMetrics screen;
    float joystickSide; // pixels
};

class ControlSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(ControlSizes, FollowTheScreensDensityWithinAPhonesShare) {
    EXPECT_NEAR(defaultControlRect(TouchControl::Joystick, GetParam().screen).width, GetParam().joystickSide,
                0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ControlSizes,
    testing::Values(
        // Density unknown: taken for a phone 2.6 inches tall.
        SizeCase{"UnknownDensity", {{1280, 720}, std::nullopt, {}}, 180.0f},
        SizeCase{"UnknownDensityTallerScreen", {{2400, 1080}, std::nullopt, {}}, 270.0f},
        // A tablet: 0.65 inch at 300 pixels per inch, a smaller share of its tall screen than a phone's.
        SizeCase{"Tablet", {{2048, 1536}, 300.0f, {}}, 195.0f},
        // A desktop monitor: an inch would be a sliver of the window; half a phone's share instead.
        SizeCase{"DesktopMonitor", {{1280, 720}, 96.0f, {}}, 90.0f},
        // A small, dense phone: never bigger than a phone's share.
        SizeCase{"SmallDensePhone", {{1280, 720}, 450.0f, {}}, 180.0f},
        SizeCase{"NonsenseDensity", {{1280, 720}, -3.0f, {}}, 180.0f}),
    [](const auto& info) { return std::string(info.param.name); });

const ScreenMetrics kScreens[] = {{{1280, 720}, std::nullopt, {}},
                                  {{1560, 720}, std::nullopt, {}},
                                  {{960, 720}, std::nullopt, {}},
                                  // A notched phone held sideways, notch on the left, home bar below.
                                  {{2532, 1170}, 460.0f, {141, 0, 141, 63}},
                                  {{1560, 720}, std::nullopt, {88, 0, 0, 40}}};
constexpr TouchControl kAll[] = {TouchControl::Joystick, TouchControl::Jump, TouchControl::Slide,
                                 TouchControl::Pause};

TEST(DefaultTouchLayout, KeepsEachControlInsideTheSafeAreaAndClearOfTheOthers) {
    for (const ScreenMetrics& screen : kScreens)
        for (TouchControl a : kAll) {
            const ScreenRect r = defaultControlRect(a, screen);
            EXPECT_TRUE(inside(r, safeRect(screen)))
                << screen.size.width << "x" << screen.size.height << " control " << int(a);
            for (TouchControl b : kAll) {
                if (a == b) continue;
                EXPECT_FALSE(overlap(r, defaultControlRect(b, screen))) << int(a) << " and " << int(b);
            }
        }
}

TEST(DefaultTouchLayout, PutsTheJoystickBottomLeftTheButtonsBottomRightAndPauseTopRight) {
    const ScreenMetrics screen{{1560, 720}, std::nullopt, {88, 0, 0, 40}};
    const auto centre = [&](TouchControl c) {
        const ScreenRect r = defaultControlRect(c, screen);
        return std::pair{r.x + r.width / 2, r.y + r.height / 2};
    };
    EXPECT_LT(centre(TouchControl::Joystick).first, 780.0f);
    EXPECT_GT(centre(TouchControl::Joystick).second, 360.0f);
    EXPECT_GT(centre(TouchControl::Jump).first, centre(TouchControl::Slide).first);
    EXPECT_GT(centre(TouchControl::Slide).first, 780.0f);
    EXPECT_LT(centre(TouchControl::Pause).second, 360.0f);
    // The notch pushes the joystick in, the home bar pushes everything up.
    EXPECT_NEAR(defaultControlRect(TouchControl::Joystick, screen).x,
                88.0f + defaultControlRect(TouchControl::Joystick, {{1560, 720}, std::nullopt, {}}).x, 0.01f);
    EXPECT_NEAR(bottomControlsHeight(screen), 40.0f + bottomControlsHeight({{1560, 720}, std::nullopt, {}}),
                0.01f);
}

TEST(PlayerTouchLayout, PutsAControlWhereThePlayerDroppedItAtTheSizeChosen) {
    const ScreenMetrics screen{{1280, 720}, std::nullopt, {}};
    PlayerTouchLayout layout{defaultPlaces(screen)};
    (*layout.places)[1] = placeAt(640.0f, 300.0f, 1.5f, screen); // the jump button, to the middle
    const ScreenRect jump = controlRect(TouchControl::Jump, screen, layout);
    EXPECT_NEAR(jump.x + jump.width / 2, 640.0f, 0.01f);
    EXPECT_NEAR(jump.y + jump.height / 2, 300.0f, 0.01f);
    EXPECT_NEAR(jump.width, 1.5f * defaultControlRect(TouchControl::Jump, screen).width, 0.01f);
    // The places of the default layout give the default rectangles back.
    const ScreenRect joystick = controlRect(TouchControl::Joystick, screen, layout);
    const ScreenRect joystickDefault = defaultControlRect(TouchControl::Joystick, screen);
    EXPECT_NEAR(joystick.x, joystickDefault.x, 0.01f);
    EXPECT_NEAR(joystick.y, joystickDefault.y, 0.01f);
}

TEST(PlayerTouchLayout, KeepsADraggedControlOnTheScreenAndItsSizeWithinBounds) {
    for (const ScreenMetrics& screen : kScreens)
        for (const auto& [x, y] :
             {std::pair{-500.0f, -500.0f}, std::pair{1e6f, 1e6f}, std::pair{0.0f, 1e6f}}) {
            PlayerTouchLayout layout{defaultPlaces(screen)};
            for (TouchPlace& place : *layout.places)
                place = placeAt(x, y, 99.0f, screen);
            for (TouchControl c : kAll)
                EXPECT_TRUE(inside(controlRect(c, screen, layout), safeRect(screen)));
            EXPECT_NEAR(controlRect(TouchControl::Slide, screen, layout).width,
                        kBiggestControl * defaultControlRect(TouchControl::Slide, screen).width, 0.01f);
        }
}

} // namespace
} // namespace starhop
