/*
 * Passes its clip to the shared effects source on creation.
 */
#include "game/props/EffectSound.hpp"

#include "game/level/EffectsSource.hpp"

namespace starhop {

void EffectSound::awake() {
    playOnEffectsSource(clip);
}

} // namespace starhop
