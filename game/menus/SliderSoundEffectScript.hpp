#pragma once
// The volume of sound effects and button clicks: the slider on the options screen sets it, the store keeps it.
#include "game/menus/ProgressKeys.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class Slider;

class SliderSoundEffectScript : public Behaviour {
public:
    static constexpr const char* kStoreKey = progress::kEffectsVolume.name;
    static constexpr float kDefaultVolume = progress::kEffectsVolume.kind.defaultValue;

    Ref<Slider> slideSound;

    // 0 silent to 1 full, for the whole run.
    static float volumeSoundEffect;

    void start() override;
    void update() override;
};

} // namespace starhop
