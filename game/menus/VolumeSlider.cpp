#include "game/menus/VolumeSlider.hpp"

#include "game/menus/ProgressKeys.hpp"
#include "platform/core/World.hpp"
#include "platform/core/ui/Slider.hpp"

namespace starhop {

void openVolumeSlider(Slider* slider, const std::string& key, float defaultVolume, float& volume) {
    if (!slider) return;
    // The slider keeps a volume within its own range, so a first opening stores what it shows.
    const ProgressKind<float> kind{defaultVolume};
    volume = readHeldProgress(World::current().store(), key, kind, [slider](float value) {
        slider->setValue(value);
        return slider->value();
    });
}

void followVolumeSlider(const Slider* slider, const std::string& key, float& volume) {
    if (!slider) return;
    volume = slider->value();
    World::current().store().setFloat(key, volume);
}

} // namespace starhop
