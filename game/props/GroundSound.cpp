/*
 * Plays the landing clip on contact with either tag, keeping no state between contacts.
 */
#include "game/props/GroundSound.hpp"

#include "game/level/EffectsSource.hpp"
#include "platform/core/GameObject.hpp"

namespace starhop {

void GroundSound::onTriggerEnter(GameObject& other) {
    if (other.tag() == "Ground" || other.tag() == "PlatformMoving") playOnEffectsSource(jumpSound);
}

} // namespace starhop
