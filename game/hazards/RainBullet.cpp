#include "game/hazards/RainBullet.hpp"

#include "game/props/OwnAxes.hpp"
#include "platform/core/World.hpp"

namespace starhop {

namespace {
// Falling speeds, units per second, both included.
constexpr int kSlowest = 10;
constexpr int kFastest = 19;
} // namespace

void RainBullet::awake() {
    drawSpeed();
}

void RainBullet::update() {
    World& world = World::current();
    if (!running_) {
        if (explosion) world.instantiate(*explosion, transform().position());
        world.destroy(gameObjectPtr());
        return;
    }
    if (transform().position().y > posFinal) {
        moveAlongOwnAxes(transform(), {0.0f, -float(speed) * world.deltaTime(), 0.0f});
        return;
    }
    // A jump to the top, not a sweep through the arena.
    transform().setPosition({world.random().range(band_.left, band_.right), kTopY, kDepthZ});
    drawSpeed();
}

void RainBullet::drawSpeed() {
    speed = World::current().random().range(kSlowest, kFastest);
}

} // namespace starhop
