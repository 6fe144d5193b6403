// The character rides a moving platform by becoming its child (its own contact rules do that); the
// world then carries the child's body along with the platform's moved transform. Without the
// parenting the frictionless platform slides away under it.
#include "PropsScene.hpp"

#include <gtest/gtest.h>

namespace starhop::propstest {
namespace {

constexpr int kStartFrames = 90;       // the shuttle's wait on a fresh level
constexpr int kRideFrames = 60;        // one second at 2 units a second
constexpr float kRestingHeight = 0.5f; // the rider's centre above the platform's

struct RideCase {
    const char* name;
    int axis;
    bool parented;
    Vec2 riderMoves;
    friend void PrintTo(const RideCase& c, std::ostream* out) { *out << c.name; }
};

class Riding : public testing::TestWithParam<RideCase> {};

TEST_P(Riding, AChildBodyMovesWithItsKinematicPlatform) {
    PropsScene scene;
    scene.load({shuttlingPlatform("Shuttle", 0.0f, 0.0f,
                                  {{"eixoMovimento", GetParam().axis}, {"min", -100.0f}, {"max", 100.0f}}),
                fallingBox("Rider", "Player", 0.0f, 0.6f)});
    scene.frames(kStartFrames);
    Vec3 start = scene.positionOf("Rider");
    ASSERT_NEAR(start.y, kRestingHeight, 0.02f) << "settled on the platform";
    if (GetParam().parented)
        scene.object("Rider").transform().setParent(&scene.object("Shuttle").transform());

    scene.frames(kRideFrames);
    Vec3 moved = scene.positionOf("Rider") - start;
    EXPECT_NEAR(moved.x, GetParam().riderMoves.x, 0.05f);
    if (GetParam().parented) {
        EXPECT_NEAR(moved.y, GetParam().riderMoves.y, 0.05f);
        EXPECT_NEAR(scene.positionOf("Rider").y - scene.positionOf("Shuttle").y, kRestingHeight, 0.02f)
            << "still standing on it";
    }
}

INSTANTIATE_TEST_SUITE_P(Rides, Riding,
                         testing::Values(RideCase{"sideways", 0, true, {2.0f, 0.0f}},
                                         RideCase{"upwards", 1, true, {0.0f, 2.0f}},
                                         RideCase{"notParentedIsLeftBehind", 0, false, {0.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::propstest
