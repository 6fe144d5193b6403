// The on-screen joystick: a finger on it gives a horizontal value past the dead zone (snapped to
// -1 or +1 when asked); with no finger on it, the keys or controller axis of the world drive it.
#include "CoreWorld.hpp"

#include "platform/core/ui/Joystick.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

// A 200x200 joystick in the top-left corner of the 1280x720 headless screen: centre (100, 100).
json joystickScene(float deadZone, bool snapX) {
    // Anchor and pivot at 0, 0 make the joystick cover 0 to 200 on both axes, so the tests'
    // pointer positions can be read straight against it.
    return {{"objects",
             {{{"name", "Stick"},
               {"components",
                {{{"type", "RectTransform"}, {"anchor", {0, 0}}, {"pivot", {0, 0}}, {"size", {200, 200}}},
                 {{"type", "Joystick"}, {"deadZone", deadZone}, {"snapX", snapX}}}}}}}};
}

// One pointer event and an axis value in the same frame, so a test can set the finger against the
// keys and see which wins.
InputFrame pointer(PointerEvent::Kind kind, float x, float y, float axis) {
    InputFrame input;
    input.pointers = {{kind, 1, x, y}};
    input.axis = axis;
    return input;
}

struct PressCase {
    const char* name;
    float deadZone;
    bool snapX;
    float x, y;
    float horizontal;
};

class JoystickPress : public CoreWorld, public testing::WithParamInterface<PressCase> {};

TEST_P(JoystickPress, ReportsTheThumbAndIgnoresTheKeysWhileHeld) {
    const PressCase& c = GetParam();
    load(joystickScene(c.deadZone, c.snapX));
    // The keys pull fully left during the press. In each case but the left edge, a joystick that
    // let them through would miss the expected value.
    frames(1, pointer(PointerEvent::Kind::Down, c.x, c.y, -1.0f));
    EXPECT_NEAR(component<Joystick>("Stick").Horizontal(), c.horizontal, 1e-4f);
}

// The value is the offset from the centre over the half width of 100. At x 115 that is 0.15, under
// the dead zone of 0.2, so 0; at 125 it is 0.25, which snaps to 1. Unsnapped, 150 gives a plain
// 0.5, not rescaled for the dead zone. The corner (200, 0) is 1 across and 1 up, pulled back to
// length 1, which leaves 0.7071 across.
INSTANTIATE_TEST_SUITE_P(
    Presses, JoystickPress,
    testing::Values(PressCase{"RightEdgeSnapsToOne", 0.2f, true, 200, 100, 1.0f},
                    PressCase{"LeftEdgeSnapsToMinusOne", 0.2f, true, 0, 100, -1.0f},
                    PressCase{"InsideTheDeadZoneIsZero", 0.2f, true, 115, 100, 0.0f},
                    PressCase{"JustPastTheDeadZoneSnaps", 0.2f, true, 125, 100, 1.0f},
                    PressCase{"UnsnappedFollowsTheThumb", 0.2f, false, 150, 100, 0.5f},
                    PressCase{"UnsnappedCornerStaysInTheRing", 0.2f, false, 200, 0, 0.70710678f},
                    PressCase{"StraightUpIsZero", 0.2f, true, 100, 0, 0.0f}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

class JoystickRelease : public CoreWorld {};

TEST_F(JoystickRelease, WithNoFingerTheWorldAxisDrivesIt) {
    load(joystickScene(0.2f, true));
    auto& stick = component<Joystick>("Stick");
    InputFrame keys;
    keys.axis = -0.4f;
    frames(1, keys);
    EXPECT_FLOAT_EQ(stick.Horizontal(), -0.4f) << "the keys give their value as it is, inside the dead zone too";

    frames(1, pointer(PointerEvent::Kind::Down, 200, 100, -0.4f));
    EXPECT_FLOAT_EQ(stick.Horizontal(), 1.0f);
    // No new press is needed: the finger from the frame before still holds the joystick, and 0.4
    // to the left on the keys stays unheard.
    frames(1, pointer(PointerEvent::Kind::Move, 0, 100, -0.4f));
    EXPECT_FLOAT_EQ(stick.Horizontal(), -1.0f);
    // The frame that lifts the finger already reads the axis, with no frame of zero in between.
    frames(1, pointer(PointerEvent::Kind::Up, 0, 100, 0.6f));
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.6f);

    keys.axis = 3.0f;
    frames(1, keys);
    EXPECT_FLOAT_EQ(stick.Horizontal(), 1.0f) << "clamped to the joystick's range";
}

TEST_F(JoystickRelease, PressOutsideItDoesNotHoldIt) {
    load(joystickScene(0.2f, true));
    // One unit past the right edge at 200, which still counts as a hit in the press cases.
    frames(1, pointer(PointerEvent::Kind::Down, 201, 100, 0.3f));
    EXPECT_FLOAT_EQ(component<Joystick>("Stick").Horizontal(), 0.3f);
}

} // namespace
} // namespace starhop::core_test
