/*
 * Ties the options slider to volumeSoundEffect, loading it once and then copying it back each
 * frame; with no slider linked, nothing changes.
 */
#include "game/menus/SliderSoundEffectScript.hpp"

#include "game/menus/VolumeSlider.hpp"
#include "platform/core/ui/Slider.hpp"

namespace starhop {

float SliderSoundEffectScript::volumeSoundEffect = 0.0f;

void SliderSoundEffectScript::start() { openVolumeSlider(slideSound.get(), kStoreKey, kDefaultVolume, volumeSoundEffect); }

void SliderSoundEffectScript::update() { followVolumeSlider(slideSound.get(), kStoreKey, volumeSoundEffect); }

} // namespace starhop
