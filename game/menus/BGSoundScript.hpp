#pragma once
// The background music: one music object for the whole run. The first scene that holds it starts
// it and it survives every later scene load; a copy that a later scene brings removes itself. The
// track follows the group of the active scene, found by the scene's place in a list of names: a
// scene of another group starts that group's track from its beginning, a scene of the same group
// (or one not in the list) lets the music play on. The volume is the music setting, read when the
// track starts and followed every frame while the options screen is shown.
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"
#include "platform/core/Handle.hpp"

#include <string>
#include <vector>

namespace starhop {

class AudioSource;

class BGSoundScript : public Behaviour {
public:
    // Scene names at these places of level_names and after them belong to groups 2 and 3.
    static constexpr int kFirstIndexOfGroup2 = 24;
    static constexpr int kFirstIndexOfGroup3 = 45;
    static constexpr int kTrackCount = 3;
    // While this scene is shown the music follows the music slider as it moves.
    static constexpr const char* kOptionsScene = "ConfigScene";

    // Scene values.
    Ref<AudioSource> BGAudioSource;
    std::vector<SoundRef> musicSound; // the tracks of groups 1, 2 and 3
    std::vector<std::string> level_names;

    // The one surviving music object; empty until the first one has started.
    static Ref<GameObject> instance;
    static GameObject* Instance() { return instance.get(); }

    // Group (1, 2 or 3) of a place in level_names.
    static int groupOfIndex(int index);
    // Group of the track now playing, and of the active scene; 0 before any listed scene was seen.
    int playingGroup() const { return range_atual; }
    int sceneGroup() const { return aux_range; }

    void awake() override;
    void update() override;
    void validate(const SceneCheck& check) const override;

private:
    void SetUp();
    void DiscoveryRange();
    const SoundRef& trackOfGroup(int group) const;

    long scene = 0;
    long aux = 0;
    int range_atual = 0;
    int aux_range = 0;
};

} // namespace starhop
