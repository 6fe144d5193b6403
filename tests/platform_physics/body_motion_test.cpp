// Bodies of each type moving under gravity, velocity, impulses and teleports, with the mass the game set.
#include "PhysicsScene.hpp"

#include <gtest/gtest.h>

namespace starhop::physics::test {
namespace {

// Sets up small separate worlds and compares the mass, velocity, position and angle they report
// with values worked out by hand. Two tables feed the parameterised suites: a row becomes a
// BodyDef, createBody turns that into an id, and a shape is attached before anything is read back.
// The other tests build bodies inline or through PhysicsScene. Only the one-second motion suite
// steps its world; elsewhere getters follow setters directly, so effects must show at once.
struct MassCase {
    const char* name;
    BodyType type;
    ShapeDef::Kind kind;
    float size; // half width of a box, radius of a circle
    bool trigger;
    float requested;
    float expected;
};

class BodyMass : public testing::TestWithParam<MassCase> {};

// Mass comes from the BodyDef and not from shape area: boxes of half width 0.1 and 3.0 both report
// the 2 requested. A request of 0 reads back as 1, and static and kinematic bodies report 0
// whatever was asked.
TEST_P(BodyMass, IsWhatTheGameSetWhateverTheShapes) {
    const MassCase& c = GetParam();
    PhysicsWorld world(kNoGravity);
    BodyDef def;
    def.type = c.type;
    def.mass = c.requested;
    const BodyId body = world.createBody(def);
    ShapeDef shape;
    shape.kind = c.kind;
    shape.halfSize = {c.size, c.size};
    shape.radius = c.size;
    shape.isTrigger = c.trigger;
    ASSERT_NE(world.addShape(body, shape), 0u);
    EXPECT_FLOAT_EQ(world.mass(body), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyMass,
    testing::Values(MassCase{"SmallBox", BodyType::Dynamic, ShapeDef::Kind::Box, 0.1f, false, 2, 2},
                    MassCase{"LargeBox", BodyType::Dynamic, ShapeDef::Kind::Box, 3.0f, false, 2, 2},
                    MassCase{"Circle", BodyType::Dynamic, ShapeDef::Kind::Circle, 0.5f, false, 3, 3},
                    MassCase{"TriggerOnly", BodyType::Dynamic, ShapeDef::Kind::Box, 0.5f, true, 2, 2},
                    MassCase{"ZeroCountsAsOne", BodyType::Dynamic, ShapeDef::Kind::Box, 0.5f, false, 0, 1},
                    MassCase{"Static", BodyType::Static, ShapeDef::Kind::Box, 0.5f, false, 2, 0},
                    MassCase{"Kinematic", BodyType::Kinematic, ShapeDef::Kind::Box, 0.5f, false, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Sharing the BodyMass name with the fixture is no clash, since googletest registers the
// parameterised cases under Cases/BodyMass.
TEST(BodyMass, StaysTheGamesAfterShapesComeAndGo) {
    PhysicsWorld world(kNoGravity);
    BodyDef def;
    def.type = BodyType::Dynamic;
    def.mass = 5;
    const BodyId body = world.createBody(def);
    ShapeDef shape;
    const ShapeId first = world.addShape(body, shape);
    shape.offset = {2, 0};
    world.addShape(body, shape);
    EXPECT_FLOAT_EQ(world.mass(body), 5);
    world.removeShape(first);
    EXPECT_FLOAT_EQ(world.mass(body), 5);
}

TEST(BodyMotion, ImpulseAddsImpulseOverMassAtOnce) {
    PhysicsScene scene;
    const Placed crate = scene.place({.type = BodyType::Dynamic}, 4.0f);
    scene.world.setVelocity(crate.body, {1, 0});
    // With mass 4 the impulse adds (2/4, 8/4) to the velocity (1, 0), giving (1.5, 2).
    scene.world.applyImpulse(crate.body, {2, 8});
    EXPECT_FLOAT_EQ(scene.world.velocity(crate.body).x, 1.5f);
    EXPECT_FLOAT_EQ(scene.world.velocity(crate.body).y, 2.0f);
}

// One second of motion from a start at the origin, in earth gravity.
struct MotionCase {
    const char* name;
    BodyType type;
    float gravityScale;
    Vec2 startVelocity;
    Vec2 velocityAfter;
    Vec2 positionAfter;
};

class BodyMotionOverASecond : public testing::TestWithParam<MotionCase> {};

TEST_P(BodyMotionOverASecond, FollowsItsTypeAndGravityScale) {
    const MotionCase& c = GetParam();
    PhysicsWorld world(kEarthGravity);
    BodyDef def;
    def.type = c.type;
    def.gravityScale = c.gravityScale;
    const BodyId body = world.createBody(def);
    ASSERT_NE(world.addShape(body, {}), 0u);
    world.setVelocity(body, c.startVelocity);
    for (int i = 0; i < 60; ++i) world.step(kStep);

    EXPECT_NEAR(world.velocity(body).x, c.velocityAfter.x, 1e-3f);
    EXPECT_NEAR(world.velocity(body).y, c.velocityAfter.y, 1e-3f);
    // Box2D moves by the velocity at the end of each step, so a fall covers a little over g/2.
    EXPECT_NEAR(world.position(body).x, c.positionAfter.x, 0.1f);
    // At one move per step the fall is 10 * (1 + 2 + ... + 60) / 3600, about 5.083 against the
    // table's 5, which the 0.1 tolerance covers.
    EXPECT_NEAR(world.position(body).y, c.positionAfter.y, 0.1f);
}

// The static row asks for velocity (4, 4) and expects zero back, so setVelocity must leave static
// bodies at rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyMotionOverASecond,
    testing::Values(MotionCase{"DynamicFalls", BodyType::Dynamic, 1, {2, 0}, {2, -10}, {2, -5}},
                    MotionCase{"DynamicWithoutGravityCoasts", BodyType::Dynamic, 0, {2, 1}, {2, 1}, {2, 1}},
                    MotionCase{"DynamicWithHalfGravity", BodyType::Dynamic, 0.5f, {0, 0}, {0, -5}, {0, -2.5f}},
                    MotionCase{"KinematicIgnoresGravity", BodyType::Kinematic, 1, {0, 3}, {0, 3}, {0, 3}},
                    MotionCase{"StaticNeverMoves", BodyType::Static, 1, {4, 4}, {0, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BodyMotion, SetTransformTeleportsAndTurnsEveryType) {
    PhysicsWorld world(kNoGravity);
    for (BodyType type : {BodyType::Static, BodyType::Kinematic, BodyType::Dynamic}) {
        BodyDef def;
        def.type = type;
        const BodyId body = world.createBody(def);
        // The body has no shape here, so teleporting must not depend on one.
        world.setTransform(body, {3, -4}, 0.5f);
        EXPECT_FLOAT_EQ(world.position(body).x, 3);
        EXPECT_FLOAT_EQ(world.position(body).y, -4);
        EXPECT_FLOAT_EQ(world.angle(body), 0.5f);
    }
}

TEST(BodyIds, GoneIdsAreIgnoredAndNeverReused) {
    PhysicsScene scene;
    const Placed crate = scene.place({.type = BodyType::Dynamic, .position = {1, 2}});
    scene.world.destroyBody(crate.body);

    scene.world.setVelocity(crate.body, {1, 1});
    scene.world.applyImpulse(crate.body, {1, 1});
    scene.world.setTransform(crate.body, {5, 5}, 1);
    scene.world.setEnabled(crate.body, false);
    scene.world.removeShape(crate.shape);
    scene.world.destroyBody(crate.body);
    // The crate stood at (1, 2) and the calls above asked for other non-zero values, so zeros show
    // that neither old nor new state comes back through a gone id.
    EXPECT_FLOAT_EQ(scene.world.position(crate.body).x, 0);
    EXPECT_FLOAT_EQ(scene.world.velocity(crate.body).x, 0);
    EXPECT_FLOAT_EQ(scene.world.angle(crate.body), 0);
    EXPECT_FLOAT_EQ(scene.world.mass(crate.body), 0);
    EXPECT_EQ(scene.world.addShape(crate.body, {}), 0u);

    const Placed next = scene.place({.type = BodyType::Dynamic});
    // Strictly greater ids mean that a handle kept after destruction cannot come to name this
    // newer body or shape.
    EXPECT_GT(next.body, crate.body);
    EXPECT_GT(next.shape, crate.shape);
}

} // namespace
} // namespace starhop::physics::test
