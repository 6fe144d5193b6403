#pragma once
// One-shot sound effects of a level all play on the level controller's audio source, so they follow
// the effects volume and overlap freely.
#include "game/level/GameManager.hpp"
#include "platform/core/AudioSource.hpp"

namespace starhop {

// Plays the clip once; before the level has started (no controller yet) there is nothing to play on.
inline void playOnEffectsSource(const SoundRef& clip) {
    if (AudioSource* source = GameManager::gameManagerSound.get()) source->PlayOneShot(clip);
}

} // namespace starhop
