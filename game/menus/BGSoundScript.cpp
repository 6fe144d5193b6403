#include "game/menus/BGSoundScript.hpp"

#include "game/menus/ProgressKeys.hpp"
#include "game/menus/SliderMusicScript.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/World.hpp"

namespace starhop {

Ref<GameObject> BGSoundScript::instance;

int BGSoundScript::groupOfIndex(int index) {
    if (index < kFirstIndexOfGroup2) return 1;
    if (index < kFirstIndexOfGroup3) return 2;
    return 3;
}

// ---------------------------------------------------------------- creation

void BGSoundScript::awake() {
    SetUp();
}

// Also run when the group changes, so a new track reads the volume from the store again.
void BGSoundScript::SetUp() {
    World& world = World::current();
    if (instance && instance.get() != &gameObject()) {
        world.destroy(&gameObject());
        return;
    }
    instance.reset(&gameObject());
    SliderMusicScript::volumeSound =
        readOrCreateFloat(world.store(), SliderMusicScript::kStoreKey, SliderMusicScript::kDefaultVolume);
    scene = world.activeSceneId();
    aux = world.activeSceneId();
    DiscoveryRange();
    range_atual = aux_range;
    if (auto* own = gameObject().getComponent<AudioSource>()) own->SetVolume(SliderMusicScript::volumeSound);
    // Only a top object outlives its scene on its own; under another object (a level's shared
    // controller) the music would take that object along into every later scene.
    if (transform().parent()) transform().setParent(nullptr, true);
    world.keepAcrossScenes(&gameObject());
    if (AudioSource* source = BGAudioSource.get()) {
        source->clip = trackOfGroup(range_atual);
        source->Play();
    }
}

// The first place of the active scene's name decides its group; an unlisted scene keeps the group.
void BGSoundScript::DiscoveryRange() {
    const std::string& name = World::current().activeSceneName();
    for (size_t i = 0; i < level_names.size(); ++i) {
        if (level_names[i] == name) {
            aux_range = groupOfIndex(int(i));
            return;
        }
    }
}

// Group 0 (the first scene was not in the list) plays the last track, like group 3.
const SoundRef& BGSoundScript::trackOfGroup(int group) const {
    if (group == 1) return musicSound[0];
    if (group == 2) return musicSound[1];
    return musicSound[2];
}

// ---------------------------------------------------------------- frame step

void BGSoundScript::update() {
    World& world = World::current();
    aux = world.activeSceneId();
    if (aux != scene) {
        DiscoveryRange();
        if (range_atual != aux_range) SetUp();
        scene = aux;
    }
    if (world.activeSceneName() == kOptionsScene) {
        if (auto* own = gameObject().getComponent<AudioSource>())
            own->SetVolume(SliderMusicScript::volumeSound);
    }
}

// ---------------------------------------------------------------- scene checks

void BGSoundScript::validate(const SceneCheck& check) const {
    if (int(musicSound.size()) < kTrackCount)
        check.fail("musicSound", "has " + std::to_string(musicSound.size()) + " tracks; it needs " +
                                     std::to_string(kTrackCount) + ", one for each group of level_names");
    if (!BGAudioSource || &BGAudioSource->gameObject() != &gameObject())
        check.fail("BGAudioSource", "must be the audio source of the music object itself, whose volume "
                                    "the music setting drives");
}

} // namespace starhop
