#include "game/menus/VolumeSlider.hpp"

#include "platform/core/World.hpp"
#include "platform/core/ui/Slider.hpp"

namespace starhop {

void openVolumeSlider(Slider* slider, const std::string& key, float defaultVolume, float& volume) {
    if (!slider) return;
    Store& store = World::current().store();
    if (store.hasKey(key)) {
        slider->setValue(store.getFloat(key));
    } else {
        slider->setValue(defaultVolume);
        store.setFloat(key, slider->value());
    }
    volume = slider->value();
}

void followVolumeSlider(const Slider* slider, const std::string& key, float& volume) {
    if (!slider) return;
    volume = slider->value();
    World::current().store().setFloat(key, volume);
}

} // namespace starhop
