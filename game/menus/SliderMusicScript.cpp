/*
 * Ties the options slider to volumeSound, loading it once and then copying it back each frame;
 * with no slider linked, nothing changes.
 */
#include "game/menus/SliderMusicScript.hpp"

#include "game/menus/VolumeSlider.hpp"
#include "platform/core/ui/Slider.hpp"

namespace starhop {

float SliderMusicScript::volumeSound = 0.0f;

void SliderMusicScript::start() { openVolumeSlider(slideSound.get(), kStoreKey, kDefaultVolume, volumeSound); }

void SliderMusicScript::update() { followVolumeSlider(slideSound.get(), kStoreKey, volumeSound); }

} // namespace starhop
