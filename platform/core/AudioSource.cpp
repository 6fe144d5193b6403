#include "platform/core/AudioSource.hpp"

#include "platform/core/EventLog.hpp"
#include "platform/core/World.hpp"

namespace starhop {

namespace {
// The device plays one music track; this is the source that started it, so a copy of the music
// object carrying the same clip can come and go without touching it.
const AudioSource* gMusicSource = nullptr;
} // namespace

void AudioSource::PlayOneShot(const SoundRef& sound) {
    if (!sound) return;
    World& world = World::current();
    world.audio().playOneShot(*sound, volume);
    world.events().add(world.frameCount(), "sound", {{"clip", sound->name}, {"volume", volume}});
}

void AudioSource::Play() {
    if (!clip) return;
    World& world = World::current();
    if (loop) {
        world.audio().restartMusic(*clip, volume);
        gMusicSource = this;
    } else {
        world.audio().playOneShot(*clip, volume);
    }
    world.events().add(world.frameCount(), "sound", {{"clip", clip->name}, {"volume", volume}});
}

void AudioSource::Stop() {
    if (playingMusic()) World::current().audio().stopMusic();
    if (gMusicSource == this) gMusicSource = nullptr;
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    if (playingMusic()) World::current().audio().setMusicVolume(volume);
}

bool AudioSource::playingMusic() const {
    World* world = World::currentOrNull();
    return gMusicSource == this && clip && world && world->audio().stats().music == clip->name;
}

void AudioSource::onEnterWorld(World&) {
    if (playOnAwake && gameObject().activeInHierarchy()) Play();
}

// Music belongs to the object that plays it: it ends with it.
void AudioSource::onLeaveWorld(World&) {
    Stop();
}

} // namespace starhop
