// Who is reset after a death depends on the order in which the props' frame steps run, which is the
// order of the objects in the scene file: the first shuttling platform to run takes the reset flag
// down, so every platform after it in that frame, falling or shuttling, is left where it is.
#include "PropsScene.hpp"

#include "game/props/Zorv_DownPlataform.hpp"

#include <gtest/gtest.h>

#include <set>

namespace starhop::propstest {
namespace {

// Every platform sits away from where a reset puts it, and holds still: falling platforms that
// nobody landed on, shuttling platforms with no axis of motion.
const Vec3 kSceneSpot{3.0f, 4.0f, 0.0f};
const Vec3 kFallingReset{3.0f, 0.0f, 0.0f};
const Vec3 kShuttleReset{-6.0f, 1.0f, 0.0f};

bool isShuttle(const std::string& name) {
    return name.rfind("Shuttle", 0) == 0;
}

json platformNamed(const std::string& name) {
    if (isShuttle(name))
        return shuttlingPlatform(
            name, kSceneSpot.x, kSceneSpot.y,
            {{"eixoMovimento", 2}, {"posInicial", {kShuttleReset.x, kShuttleReset.y, 0.0f}}});
    return fallingPlatform(name, kSceneSpot.x, kSceneSpot.y,
                           {{"yInicial", 0.0f}, {"yFinal", -5.0f}, {"speed", -2}});
}

struct OrderCase {
    const char* name;
    std::vector<std::string> sceneOrder;
    std::set<std::string> reset;
    bool flagStaysUp;
    friend void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }
};

class ResetOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ResetOrder, OnlyPlatformsUpToTheFirstShuttleAreReset) {
    PropsScene scene;
    std::vector<json> objects;
    for (const std::string& name : GetParam().sceneOrder)
        objects.push_back(platformNamed(name));
    scene.load(objects);
    scene.frame();

    Zorv_DownPlataform::backPos = true; // raised by the death sequence at the end of a frame
    scene.frame();
    scene.frame(); // nothing more happens on the next frame
    for (const std::string& name : GetParam().sceneOrder) {
        Vec3 expected = !GetParam().reset.count(name) ? kSceneSpot
                        : isShuttle(name)             ? kShuttleReset
                                                      : kFallingReset;
        EXPECT_EQ(scene.positionOf(name), expected) << name;
    }
    EXPECT_EQ(Zorv_DownPlataform::backPos, GetParam().flagStaysUp);
}

INSTANTIATE_TEST_SUITE_P(
    SceneOrders, ResetOrder,
    testing::Values(
        OrderCase{"fallingAlone", {"Falling"}, {"Falling"}, true},
        OrderCase{"fallingBeforeShuttle", {"Falling", "Shuttle"}, {"Falling", "Shuttle"}, false},
        OrderCase{"fallingAfterShuttle", {"Shuttle", "Falling"}, {"Shuttle"}, false},
        OrderCase{"twoShuttles", {"ShuttleA", "ShuttleB"}, {"ShuttleA"}, false},
        OrderCase{
            "fallingAroundAShuttle", {"FallingA", "Shuttle", "FallingB"}, {"FallingA", "Shuttle"}, false},
        OrderCase{"fallingBetweenShuttles", {"ShuttleA", "Falling", "ShuttleB"}, {"ShuttleA"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::propstest
