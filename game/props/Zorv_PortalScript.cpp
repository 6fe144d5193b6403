#include "game/props/Zorv_PortalScript.hpp"

#include "platform/core/World.hpp"

namespace starhop {

void Zorv_PortalScript::onTriggerEnter(GameObject& other) {
    // The level controller re-tags the character "DiePlayer" as it takes it away, which can happen
    // before this contact is seen.
    if (other.tag() != "Player" && other.tag() != "DiePlayer") return;
    World& world = World::current();
    if (particle_end) world.instantiate(*particle_end, transform().position());
    if (gameObject().tag() != "Teleportation") world.destroy(gameObjectPtr());
}

void Zorv_PortalScript::validate(const SceneCheck& check) const {
    if (!particle_end) check.fail("particle_end", "the portal needs its end effect");
}

} // namespace starhop
