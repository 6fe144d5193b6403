#pragma once
// A sound emitter on an object: one-shot plays overlap; play() starts its own clip.
#include "platform/core/Component.hpp"
#include "platform/core/FieldTypes.hpp"

namespace starhop {

class AudioSource : public Component {
public:
    SoundRef clip;
    float volume = 1.0f;
    bool playOnAwake = false;
    bool loop = false; // a looping source is the music track

    void PlayOneShot(const SoundRef& sound);
    void Play();
    void onEnterWorld(World& world) override;
};

} // namespace starhop
