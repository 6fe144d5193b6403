#include "game/hazards/Zorv_VerticalShooter.hpp"

#include "game/level/EffectsSource.hpp"
#include "platform/core/World.hpp"

namespace starhop {

void Zorv_VerticalShooter::update() {
    World& world = World::current();
    if (!world.findWithTag("Player")) {
        timeBtwShots = startBtwShots;
        return;
    }
    if (timeBtwShots > 0.0f) {
        timeBtwShots -= world.deltaTime();
        return;
    }
    playOnEffectsSource(shotSound);
    // Made with no rotation: the bullet's axis and the sign of its speed alone set its way.
    if (bala) world.instantiate(*bala, transform().position());
    timeBtwShots = startBtwShots;
}

void Zorv_VerticalShooter::validate(const SceneCheck& check) const {
    if (!bala) check.fail("bala", "the shooter has no bullet template to fire");
}

} // namespace starhop
