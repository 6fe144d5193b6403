// The rotator spins the object it points at (not its own) about that object's own z axis at a
// whole number of degrees per second.
#include "PropsScene.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace starhop::propstest {
namespace {

struct SpinCase {
    const char* name;
    Vec3 startRotation;
    int speed;
    double seconds;
    Vec2 up; // the spinning object's own y axis in the world afterwards
    friend void PrintTo(const SpinCase& c, std::ostream* out) { *out << c.name; }
};

const float kHalfRoot2 = std::sqrt(0.5f);

class Spin : public testing::TestWithParam<SpinCase> {};

TEST_P(Spin, TurnsTheObjectAboutItsOwnZ) {
    PropsScene scene;
    scene.load({marker("Wheel", {2.0f, 3.0f, 0.0f}, GetParam().startRotation),
                rotator("Rotator", "Wheel", GetParam().speed)});
    scene.frames(framesIn(GetParam().seconds));
    Vec3 up = scene.object("Wheel").transform().up();
    EXPECT_NEAR(up.x, GetParam().up.x, 1e-4f);
    EXPECT_NEAR(up.y, GetParam().up.y, 1e-4f);
    EXPECT_EQ(scene.positionOf("Wheel"), (Vec3{2.0f, 3.0f, 0.0f}));
    EXPECT_EQ(scene.object("Rotator").transform().eulerAngles(), Vec3{}) << "its own object stays put";
}

INSTANTIATE_TEST_SUITE_P(
    Rates, Spin,
    testing::Values(SpinCase{"quarterTurnPerSecond", {}, 90, 1.0, {-1.0f, 0.0f}},
                    SpinCase{"eighthTurnInHalfASecond", {}, 90, 0.5, {-kHalfRoot2, kHalfRoot2}},
                    SpinCase{"clockwise", {}, -90, 1.0, {1.0f, 0.0f}},
                    SpinCase{"slowerForLonger", {}, 45, 2.0, {-1.0f, 0.0f}},
                    SpinCase{"fromATilt", {0.0f, 0.0f, 30.0f}, 90, 1.0, {-std::sqrt(0.75f), -0.5f}},
                    // Seen from behind, its own z points away, so the same spin turns the other way.
                    SpinCase{"mirrored", {0.0f, 180.0f, 0.0f}, 90, 1.0, {1.0f, 0.0f}},
                    SpinCase{"still", {}, 0, 1.0, {0.0f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::propstest
