// A spinning object is worked out along a shorter road than the general one (turns about z alone,
// a scale of one), and recorded runs replay only if every bit comes out the same: frame after frame
// the shortcut must give the angles and matrices of the general product.
#include "platform/core/GameObject.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace starhop::core_test {
namespace {

bool sameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameBits(const Mat3& a, const Mat3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Spin {
    float start;
    float step; // degrees per frame
};

class SpinBits : public testing::TestWithParam<Spin> {};

TEST_P(SpinBits, EveryFrameMatchesTheGeneralProduct) {
    const Spin spin = GetParam();
    GameObject wheel("Wheel"), seat("Seat");
    wheel.transform().setLocalEulerAngles({0, 0, spin.start});
    seat.transform().setParent(&wheel.transform(), false);
    seat.transform().setLocalPosition({3, 0, 0});
    Vec3 expected{0, 0, spin.start};
    for (int frame = 0; frame < 3000; ++frame) {
        wheel.transform().rotateSelf({0, 0, spin.step});
        seat.transform().rotateSelf({0, 0, -spin.step});
        expected = eulerFromRotation(rotationFromEuler(expected) * rotationFromEuler({0, 0, spin.step}));
        ASSERT_TRUE(sameBits(wheel.transform().localEulerAngles(), expected))
            << "frame " << frame << ": " << wheel.transform().localEulerAngles().z << " against " << expected.z;
        const Mat3 wheelMatrix = rotationFromEuler(expected) * Mat3::scale({1, 1, 1});
        ASSERT_TRUE(sameBits(wheel.transform().worldMatrix(), wheelMatrix));
        const Mat3 seatLocal = rotationFromEuler(seat.transform().localEulerAngles()) * Mat3::scale({1, 1, 1});
        ASSERT_TRUE(sameBits(seat.transform().worldMatrix(), wheelMatrix * seatLocal)) << "frame " << frame;
        ASSERT_TRUE(sameBits(seat.transform().position(), Vec3{} + wheelMatrix * Vec3{3, 0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Wheels, SpinBits,
                         testing::Values(Spin{0, 40.0f / 60.0f}, Spin{0, -40.0f / 60.0f}, Spin{359.9f, 0.01f},
                                         Spin{90, 90}, Spin{-180, 180}, Spin{12.5f, -179.99f}, Spin{0, 1e-6f},
                                         Spin{270, 0.0f}));

// A turn about another axis, or a scaled object, takes the general road and still follows its parent.
TEST(SpinBits, ScaledAndTiltedObjectsKeepTheGeneralProduct) {
    GameObject tilted("Tilted");
    tilted.transform().setLocalScale({2, 0.5f, 1});
    tilted.transform().setLocalEulerAngles({10, 0, 30});
    tilted.transform().rotateSelf({0, 0, 5});
    const Vec3 expected = eulerFromRotation(rotationFromEuler({10, 0, 30}) * rotationFromEuler({0, 0, 5}));
    EXPECT_TRUE(sameBits(tilted.transform().localEulerAngles(), expected));
    const Mat3 tiltedMatrix = rotationFromEuler(expected) * Mat3::scale({2, 0.5f, 1});
    EXPECT_TRUE(sameBits(tilted.transform().worldMatrix(), tiltedMatrix));
    GameObject rider("Rider");
    rider.transform().setParent(&tilted.transform(), false);
    rider.transform().setLocalEulerAngles({0, 0, 20});
    EXPECT_TRUE(sameBits(rider.transform().worldMatrix(), tiltedMatrix * rotationFromEuler({0, 0, 20})));
    EXPECT_TRUE(
        sameBits(rider.transform().worldRotation(), rotationFromEuler(expected) * rotationFromEuler({0, 0, 20})));
}

} // namespace
} // namespace starhop::core_test
