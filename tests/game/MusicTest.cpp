// The background music: the track follows the group of the active scene in the music object's list
// (the shipped list, boundaries included), one music object survives any run of scene changes, a
// track starts from its beginning only when the group changes, and the volume is the music setting,
// followed every frame on the options screen only.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/menus/BGSoundScript.hpp"
#include "game/menus/SliderMusicScript.hpp"
#include "platform/core/SceneError.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace starhop::gametest {
namespace {

// A scene of the given name holding nothing but the shipped music object.
json musicScene(const std::string& name) {
    return scene(name, {{{"template", "Music"}}});
}

// A scene whose own music object lists the given names.
json sceneWithList(const std::string& name, const std::vector<std::string>& names) {
    return scene(name, {{{"id", "music"},
                         {"name", "Music"},
                         {"components",
                          {{{"type", "AudioSource"}, {"loop", true}},
                           {{"type", "BGSoundScript"},
                            {"BGAudioSource", "music"},
                            {"musicSound", {"music_group1", "music_group2", "music_group3"}},
                            {"level_names", names}}}}}});
}

int musicObjects(World& world) {
    int count = 0;
    for (const auto& object : world.objects())
        if (object->getComponent<BGSoundScript>()) ++count;
    return count;
}

class Music : public testing::Test {
protected:
    // Loads the scene and lets its first frame run, as a scene change does.
    void open(const json& sceneFile) {
        play.load(sceneFile);
        play.frame();
    }
    audio::AudioStats heard() { return play.world().audio().stats(); }

    GamePlay play;
};

TEST(MusicGroups, PlacesInTheListFallIntoThreeGroups) {
    struct Place {
        int index;
        int group;
    };
    for (const Place p : {Place{0, 1}, Place{23, 1}, Place{24, 2}, Place{44, 2}, Place{45, 3}, Place{65, 3}})
        EXPECT_EQ(BGSoundScript::groupOfIndex(p.index), p.group) << "index " << p.index;
}

struct SceneTrack {
    const char* scene;
    const char* track;
};

class ShippedList : public Music, public testing::WithParamInterface<SceneTrack> {};

// The menus and the first twenty levels with their boss share the first track, and so on; the
// shipped list puts each boss on the last place of its group.
TEST_P(ShippedList, TheSceneFirstOpenedPlaysItsGroupsTrack) {
    open(musicScene(GetParam().scene));
    EXPECT_EQ(heard().music, GetParam().track);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ShippedList,
    testing::Values(SceneTrack{"MainMenu", "music_group1"}, SceneTrack{"LevelSelect", "music_group1"},
                    SceneTrack{"ConfigScene", "music_group1"}, SceneTrack{"Level01", "music_group1"},
                    SceneTrack{"BossScene01", "music_group1"}, SceneTrack{"Level21", "music_group2"},
                    SceneTrack{"BossScene02", "music_group2"}, SceneTrack{"Level41", "music_group3"},
                    SceneTrack{"Level60", "music_group3"}, SceneTrack{"BossScene03", "music_group3"},
                    // Not in the list: group 0, which plays the last track.
                    SceneTrack{"Leaderboard", "music_group3"}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST_F(Music, OneMusicObjectSurvivesAnyRunOfSceneChanges) {
    open(musicScene("MainMenu"));
    GameObject* first = BGSoundScript::Instance();
    ASSERT_NE(first, nullptr);
    const ObjectId firstId = first->id();
    const std::vector<json> run = {
        musicScene("LevelSelect"), musicScene("Level01"),  scene("Quiet", {}),
        musicScene("Level21"),     musicScene("MainMenu"), musicScene("MainMenu"),
        scene("Quiet", {}),        musicScene("Level41"),  musicScene("ConfigScene")};
    for (const json& next : run) {
        open(next);
        EXPECT_EQ(musicObjects(play.world()), 1) << next["scene"];
        ASSERT_NE(BGSoundScript::Instance(), nullptr) << next["scene"];
        EXPECT_EQ(BGSoundScript::Instance()->id(), firstId) << next["scene"];
    }
}

// A level's shared controller may carry the music object; the music leaves it behind with its scene.
TEST_F(Music, AMusicObjectUnderAnotherObjectSurvivesAlone) {
    open(scene("Level01", {{{"name", "Controller"}, {"children", {{{"template", "Music"}}}}}}));
    ASSERT_NE(BGSoundScript::Instance(), nullptr);
    EXPECT_EQ(BGSoundScript::Instance()->parentObject(), nullptr);
    open(scene("Level02", {}));
    EXPECT_EQ(play.world().findByName("Controller"), nullptr);
    EXPECT_EQ(musicObjects(play.world()), 1);
    EXPECT_EQ(heard().music, "music_group1");
}

TEST_F(Music, TheSameGroupPlaysOnAndAnotherGroupStartsFromTheBeginning) {
    open(musicScene("MainMenu"));
    EXPECT_EQ(heard().musicStarts, 1);
    open(musicScene("LevelSelect"));
    open(musicScene("Level20"));
    EXPECT_EQ(heard().musicStarts, 1) << "same group: the track plays on";

    open(musicScene("Level21"));
    EXPECT_EQ(heard().music, "music_group2");
    EXPECT_EQ(heard().musicStarts, 2);
    open(musicScene("MainMenu"));
    EXPECT_EQ(heard().music, "music_group1");
    EXPECT_EQ(heard().musicStarts, 3) << "back in the first group, its track starts again";
}

TEST_F(Music, AnUnlistedSceneKeepsTheTrack) {
    open(musicScene("Level21"));
    open(musicScene("Leaderboard"));
    open(scene("SomewhereElse", {}));
    EXPECT_EQ(heard().music, "music_group2");
    EXPECT_EQ(heard().musicStarts, 1);
}

TEST_F(Music, ANameListedTwiceCountsAtItsFirstPlace) {
    std::vector<std::string> names(30, "Filler");
    names[3] = "Twice";
    names[28] = "Twice";
    open(sceneWithList("Twice", names));
    EXPECT_EQ(heard().music, "music_group1");
}

TEST_F(Music, TheVolumeIsTheStoredSettingWhenATrackStarts) {
    play.store().setFloat("SlideMusic", 0.3f);
    open(musicScene("MainMenu"));
    EXPECT_FLOAT_EQ(heard().musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(SliderMusicScript::volumeSound, 0.3f);

    // Off the options screen a changed setting waits for the next track, which reads the store.
    SliderMusicScript::volumeSound = 0.9f;
    play.store().setFloat("SlideMusic", 0.7f);
    open(musicScene("Level01"));
    EXPECT_FLOAT_EQ(heard().musicVolume, 0.3f);
    open(musicScene("Level21"));
    EXPECT_FLOAT_EQ(heard().musicVolume, 0.7f);
}

TEST_F(Music, AMissingSettingIsCreatedAtHalfVolume) {
    open(musicScene("MainMenu"));
    ASSERT_TRUE(play.store().hasKey("SlideMusic"));
    EXPECT_FLOAT_EQ(play.store().getFloat("SlideMusic"), 0.5f);
    EXPECT_FLOAT_EQ(heard().musicVolume, 0.5f);
}

// On the options screen the music follows the music slider as it moves. The music object came
// with an earlier scene, so its frame step may run before the slider's: it hears the new setting
// in the same frame or the next one, never later.
TEST_F(Music, OnTheOptionsScreenTheMusicFollowsTheSlider) {
    open(musicScene("MainMenu"));
    play.loadAssetScene("ConfigScene");
    play.frame();
    for (float value : {0.2f, 0.0f, 0.85f}) {
        InputFrame input;
        input.sliderValues = {{"MusicSlider", value}};
        play.frame(input);
        play.frame();
        EXPECT_FLOAT_EQ(heard().musicVolume, value);
    }
    EXPECT_EQ(heard().musicStarts, 1) << "the options screen shares the menus' track";
}

TEST_F(Music, ElsewhereTheMusicDoesNotFollowTheSetting) {
    open(musicScene("MainMenu"));
    SliderMusicScript::volumeSound = 0.1f;
    play.frames(3);
    EXPECT_FLOAT_EQ(heard().musicVolume, 0.5f);
}

TEST(MusicChecks, AMusicObjectWithTooFewTracksIsRefused) {
    GamePlay play;
    json file = sceneWithList("Short", {"Short"});
    file["objects"][0]["components"][1]["musicSound"] = {"music_group1", "music_group2"};
    EXPECT_THROW(play.load(file), SceneError);
}

} // namespace
} // namespace starhop::gametest
