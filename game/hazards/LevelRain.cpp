/*
 * Keeps a set number of drops falling through a rectangular zone. LevelRain makes them once on
 * waking and copies its zone and speed limits into each; from then on a drop moves itself and, at
 * the bottom or on touching ground or water, goes back to the top at a new x and speed instead of
 * being destroyed.
 */
#include "game/hazards/LevelRain.hpp"

#include "platform/core/World.hpp"

namespace starhop {

void LevelRain::awake() {
    if (!drop) return;
    World& world = World::current();
    const float z = transform().position().z;
    for (int i = 0; i < drops; ++i) {
        // Scattered over the whole height, so the rain is already falling when the level opens.
        const Vec3 at{world.random().range(left, right), world.random().range(bottom, top), z};
        GameObject* made = world.instantiate(*drop, at);
        auto* falling = made ? made->getComponent<LevelRainDrop>() : nullptr;
        if (!falling) continue;
        falling->left = left;
        falling->right = right;
        falling->top = top;
        falling->bottom = bottom;
        falling->slowest = slowest;
        falling->fastest = fastest;
        // Has to follow the copying of slowest and fastest, because the draw reads the drop's own
        // limits.
        falling->drawSpeed();
    }
}

void LevelRain::validate(const SceneCheck& check) const {
    if (!drop) check.fail("drop", "the rain has no drop template to make");
    if (drops < 1) check.fail("drops", "a rain needs at least one drop");
    // The negated form rejects equal edges and NaN as well.
    if (!(left < right)) check.fail("right", "the zone's right edge must lie right of its left edge");
    if (!(bottom < top)) check.fail("top", "the zone's top must lie above its bottom");
    // At speed 0 a drop would hang still and at a negative speed it would climb, so neither would
    // reach the bottom.
    if (slowest < 1 || fastest < slowest)
        check.fail("fastest", "the speeds must run from a slowest of at least 1 up to the fastest");
}

void LevelRainDrop::update() {
    // Tested before moving, so a drop that passes the bottom stays there until the next update
    // restarts it.
    if (transform().position().y <= bottom) {
        restartAtTop();
        return;
    }
    Vec3 p = transform().position();
    p.y -= float(speed) * World::current().deltaTime();
    transform().setPosition(p);
}

void LevelRainDrop::onTriggerEnter(GameObject& other) {
    if (other.tag() == "Ground" || other.tag() == "Water") burst();
}

void LevelRainDrop::burst() {
    World& world = World::current();
    if (explosion) world.instantiate(*explosion, transform().position());
    restartAtTop();
}

void LevelRainDrop::restartAtTop() {
    const Vec3 p = transform().position();
    transform().setPosition({World::current().random().range(left, right), top, p.z});
    drawSpeed();
}

void LevelRainDrop::drawSpeed() {
    speed = World::current().random().range(slowest, fastest);
}

} // namespace starhop
