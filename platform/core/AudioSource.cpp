#include "platform/core/AudioSource.hpp"

#include "platform/core/EventLog.hpp"
#include "platform/core/World.hpp"

namespace starhop {

void AudioSource::PlayOneShot(const SoundRef& sound) {
    if (!sound) return;
    World& world = World::current();
    world.audio().playOneShot(*sound, volume);
    world.events().add(world.frameCount(), "sound", {{"clip", sound->name}, {"volume", volume}});
}

void AudioSource::Play() {
    if (!clip) return;
    World& world = World::current();
    if (loop) world.audio().playMusic(*clip, volume);
    else world.audio().playOneShot(*clip, volume);
    world.events().add(world.frameCount(), "sound", {{"clip", clip->name}, {"volume", volume}});
}

void AudioSource::onEnterWorld(World&) {
    if (playOnAwake && gameObject().activeInHierarchy()) Play();
}

} // namespace starhop
