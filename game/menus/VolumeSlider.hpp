#pragma once
// What both volume sliders do: show the stored volume when their scene opens (or the default, which
// they then store), and keep the shared volume and the store in step with the slider every frame.
#include "platform/core/Handle.hpp"

#include <string>

namespace starhop {

class Slider;

void openVolumeSlider(Slider* slider, const std::string& key, float defaultVolume, float& volume);
void followVolumeSlider(const Slider* slider, const std::string& key, float& volume);

} // namespace starhop
