#pragma once
// A sound emitter on an object: one-shot plays overlap; play() starts its own clip. A looping source
// is the music track: the device has one, so the source that started it last is the one heard.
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
    // Starts clip from its beginning: as the music when the source loops, as a one-shot otherwise.
    void Play();
    void Stop();
    // Changes the volume of what the source plays from now on, and of its music while it plays.
    void SetVolume(float newVolume);
    // This source's clip is the music the device is playing.
    bool playingMusic() const;

    void onEnterWorld(World& world) override;
    void onLeaveWorld(World& world) override;
};

} // namespace starhop
