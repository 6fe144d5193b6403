#pragma once
// The volume of sound effects and button clicks: the slider on the options screen sets it, the store keeps it.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class Slider;

class SliderSoundEffectScript : public Behaviour {
public:
    static constexpr const char* kStoreKey = "SlideSoundEffect";
    static constexpr float kDefaultVolume = 1.0f;

    Ref<Slider> slideSound;

    // 0 silent to 1 full, for the whole run.
    static float volumeSoundEffect;

    void start() override;
    void update() override;
};

} // namespace starhop
