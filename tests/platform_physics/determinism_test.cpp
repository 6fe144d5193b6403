// Replays: the same calls on a fresh world give the same positions and events, bit for bit, so a
// recorded run of a level replays exactly.
#include "PhysicsScene.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace starhop::physics::test {
namespace {

// Everything a run produces, as raw bits so that equal means identical.
struct Trace {
    std::vector<uint32_t> positionBits;
    std::vector<ContactEvent> events;
};

// A busy little level: crates tumbling onto ground and each other, a ball, a kinematic bullet crossing
// a wall and a pickup zone, and bodies disabled and destroyed along the way.
Trace playLevel() {
    PhysicsScene scene(kEarthGravity);
    scene.place({.halfSize = {10, 0.5f}, .owner = 1, .friction = 0.6f});
    scene.place({.position = {4, 2}, .halfSize = {0.5f, 2}, .owner = 2});
    scene.place({.position = {-3, 1.5f}, .owner = 3, .trigger = true});
    std::vector<BodyId> bodies;
    for (int i = 0; i < 6; ++i) {
        const float x = -2.0f + 0.3f * static_cast<float>(i);
        const float y = 2.0f + 1.1f * static_cast<float>(i);
        bodies.push_back(scene.place({.type = BodyType::Dynamic,
                                      .position = {x, y},
                                      .halfSize = {0.4f, 0.4f},
                                      .owner = 10u + static_cast<OwnerId>(i),
                                      .friction = 0.4f},
                                     1.0f + 0.5f * static_cast<float>(i))
                             .body);
    }
    BodyDef ballDef;
    ballDef.type = BodyType::Dynamic;
    ballDef.position = {1, 6};
    ballDef.fixedRotation = false;
    ballDef.owner = 20;
    const BodyId ball = scene.world.createBody(ballDef);
    ShapeDef ballShape;
    ballShape.kind = ShapeDef::Kind::Circle;
    ballShape.restitution = 0.5f;
    scene.world.addShape(ball, ballShape);
    bodies.push_back(ball);
    const Placed bullet = scene.place(
        {.type = BodyType::Kinematic, .position = {-8, 1.5f}, .halfSize = {0.2f, 0.1f}, .owner = 30, .trigger = true});
    scene.world.setVelocity(bullet.body, {9, 0});
    bodies.push_back(bullet.body);

    Trace trace;
    for (int i = 0; i < 240; ++i) {
        if (i == 30) scene.world.applyImpulse(ball, {-3, 2});
        if (i == 90) scene.world.setEnabled(bodies[2], false);
        if (i == 120) scene.world.destroyBody(bodies[4]);
        if (i == 150) scene.world.setEnabled(bodies[2], true);
        scene.world.step(kStep);
        trace.events.insert(trace.events.end(), scene.world.events().begin(), scene.world.events().end());
        for (BodyId body : bodies) {
            const Vec2 p = scene.world.position(body);
            trace.positionBits.push_back(std::bit_cast<uint32_t>(p.x));
            trace.positionBits.push_back(std::bit_cast<uint32_t>(p.y));
            trace.positionBits.push_back(std::bit_cast<uint32_t>(scene.world.angle(body)));
        }
    }
    return trace;
}

TEST(Determinism, ReplayingALevelGivesIdenticalPositionsAndEvents) {
    const Trace first = playLevel();
    const Trace second = playLevel();
    ASSERT_GT(first.events.size(), 10u) << "the level must actually exercise contacts";
    EXPECT_EQ(first.positionBits, second.positionBits);
    EXPECT_EQ(first.events, second.events);
}

} // namespace
} // namespace starhop::physics::test
