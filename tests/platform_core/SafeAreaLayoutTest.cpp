// Screen panels anchored to an edge of a safe-area rectangle stay clear of the device's notch and
// rounded corners, wherever the panel's canvas sits in the scene; the rest of the layout ignores them.
#include "CoreWorld.hpp"

#include "platform/core/ui/RectTransform.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

// A canvas under a plain holder object (as a level's screen sits under its controller) with one panel
// in its top-left corner and one in its bottom-right corner, 20 pixels in from each. A canvas without
// the safe-area rectangle stands for the whole screen.
json hudScene(bool keepsToSafeArea) {
    auto panel = [](const char* name, float anchor, float offset) {
        return json{{"name", name},
                    {"components",
                     {{{"type", "RectTransform"},
                       {"anchor", {anchor, anchor}},
                       {"pivot", {anchor, anchor}},
                       {"anchoredPosition", {offset, offset}},
                       {"size", {120, 80}}}}}};
    };
    json components = {{{"type", "Canvas"}}};
    if (keepsToSafeArea) components.push_back({{"type", "RectTransform"}, {"keepsToSafeArea", true}});
    json canvas = {{"name", "Hud"}, {"components", components}, {"children", {panel("TopLeft", 0, 20), panel("BottomRight", 1, -20)}}};
    return {{"objects", {{{"name", "Holder"}, {"position", {3, 4, 0}}, {"children", {canvas}}}}}};
}

struct InsetCase {
    const char* name;
    bool keepsToSafeArea;
    draw::Insets insets;
    ScreenRect topLeft, bottomRight; // on the 1280x720 headless screen
};

class SafeAreaLayout : public CoreWorld, public testing::WithParamInterface<InsetCase> {};

TEST_P(SafeAreaLayout, CornerPanelsSitInsideTheSafeArea) {
    const InsetCase& c = GetParam();
    WorldSettings settings{assets.dir(), 1.0 / 60};
    settings.safeArea = c.insets;
    startWorld(settings);
    load(hudScene(c.keepsToSafeArea));
    const draw::ScreenSize screen{1280, 720};
    for (auto [name, expected] : {std::pair{"TopLeft", c.topLeft}, std::pair{"BottomRight", c.bottomRight}}) {
        const ScreenRect got = screenRectOf(object(name), screen);
        EXPECT_FLOAT_EQ(got.x, expected.x) << name;
        EXPECT_FLOAT_EQ(got.y, expected.y) << name;
        EXPECT_FLOAT_EQ(got.width, expected.width) << name;
        EXPECT_FLOAT_EQ(got.height, expected.height) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Insets, SafeAreaLayout,
    testing::Values(
        InsetCase{"NoInsets", true, {}, {20, 20, 120, 80}, {1140, 620, 120, 80}},
        InsetCase{"NotchLeftAndHomeBar", true, {88, 0, 0, 40}, {108, 20, 120, 80}, {1140, 580, 120, 80}},
        InsetCase{"EveryEdge", true, {30, 10, 50, 24}, {50, 30, 120, 80}, {1090, 596, 120, 80}},
        // Insets wider than the screen leave an empty safe area at its left edge, not a negative one.
        InsetCase{"InsetsPastTheScreen", true, {2000, 0, 500, 0}, {1300, 20, 120, 80}, {1140, 620, 120, 80}},
        InsetCase{"CanvasIgnoringInsets", false, {88, 0, 0, 40}, {20, 20, 120, 80}, {1140, 620, 120, 80}}),
    [](const testing::TestParamInfo<InsetCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::core_test
