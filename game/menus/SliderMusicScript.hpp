#pragma once
// The volume of music: the slider on the options screen sets it, the store keeps it.
#include "game/menus/ProgressKeys.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class Slider;

class SliderMusicScript : public Behaviour {
public:
    static constexpr const char* kStoreKey = progress::kMusicVolume.name;
    static constexpr float kDefaultVolume = progress::kMusicVolume.kind.defaultValue;

    Ref<Slider> slideSound;

    // 0 silent to 1 full, for the whole run.
    static float volumeSound;

    void start() override;
    void update() override;
};

} // namespace starhop
