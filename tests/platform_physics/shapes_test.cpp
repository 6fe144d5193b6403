// Shapes a body carries: which definitions are accepted, and where boxes and circles sit on their body.
#include "PhysicsScene.hpp"

#include <gtest/gtest.h>

namespace starhop::physics::test {
namespace {

struct ShapeCheck {
    const char* name;
    ShapeDef def;
    bool accepted;
};

ShapeDef box(Vec2 halfSize, int layer = 0) {
    ShapeDef def;
    def.halfSize = halfSize;
    def.layer = layer;
    return def;
}

ShapeDef circle(float radius) {
    ShapeDef def;
    def.kind = ShapeDef::Kind::Circle;
    def.radius = radius;
    return def;
}

class AddShape : public testing::TestWithParam<ShapeCheck> {};

TEST_P(AddShape, AcceptsOnlyRealSizesAndLayers) {
    PhysicsWorld world(kNoGravity);
    const BodyId body = world.createBody({});
    EXPECT_EQ(world.addShape(body, GetParam().def) != 0, GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddShape,
                         testing::Values(ShapeCheck{"LowestLayer", box({1, 1}, 0), true},
                                         ShapeCheck{"HighestLayer", box({1, 1}, 31), true},
                                         ShapeCheck{"NegativeLayer", box({1, 1}, -1), false},
                                         ShapeCheck{"LayerPastTheLast", box({1, 1}, 32), false},
                                         ShapeCheck{"FlatBox", box({1, 0}), false},
                                         ShapeCheck{"InsideOutBox", box({-1, 1}), false},
                                         ShapeCheck{"Circle", circle(0.25f), true},
                                         ShapeCheck{"PointCircle", circle(0), false},
                                         ShapeCheck{"NegativeCircle", circle(-1), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A dynamic body dropped onto ground whose top is at y = 0.5 comes to rest where its shape, placed by
// its offset, sits on that top.
struct RestCase {
    const char* name;
    ShapeDef shape;
    float restingY;
};

ShapeDef offsetBy(ShapeDef def, Vec2 offset) {
    def.offset = offset;
    return def;
}

class ShapeOnItsBody : public testing::TestWithParam<RestCase> {};

TEST_P(ShapeOnItsBody, RestsWhereItsOffsetPutsIt) {
    PhysicsScene scene(kEarthGravity);
    scene.place({.halfSize = {5, 0.5f}});
    BodyDef def;
    def.type = BodyType::Dynamic;
    def.position = {0, 3};
    const BodyId body = scene.world.createBody(def);
    ASSERT_NE(scene.world.addShape(body, GetParam().shape), 0u);
    scene.run(120);
    // Box2D keeps boxes a 0.01 skin apart and lets contacts sink by up to half a centimetre.
    EXPECT_NEAR(scene.world.position(body).y, GetParam().restingY, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeOnItsBody,
    testing::Values(RestCase{"CentredBox", box({0.5f, 0.5f}), 1.0f},
                    RestCase{"BoxHangingBelowTheBody", offsetBy(box({0.5f, 0.5f}), {0, -1}), 2.0f},
                    RestCase{"CentredCircle", circle(0.5f), 1.0f},
                    RestCase{"CircleAboveTheBody", offsetBy(circle(0.25f), {0, 0.5f}), 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::physics::test
