#include "platform/core/Lifetime.hpp"

#include "platform/core/World.hpp"

namespace starhop {

void DestroyAfter::frameTick(World& world, float dt) {
    age_ += dt;
    // Asked once: the object goes at the end of the frame in which its time runs out.
    if (requested_ || age_ < seconds) return;
    requested_ = true;
    world.destroy(&gameObject());
}

} // namespace starhop
