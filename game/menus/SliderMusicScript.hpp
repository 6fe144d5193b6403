#pragma once
// The volume of music: the slider on the options screen sets it, the store keeps it.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class Slider;

class SliderMusicScript : public Behaviour {
public:
    static constexpr const char* kStoreKey = "SlideMusic";
    static constexpr float kDefaultVolume = 0.5f;

    Ref<Slider> slideSound;

    // 0 silent to 1 full, for the whole run.
    static float volumeSound;

    void start() override;
    void update() override;
};

} // namespace starhop
