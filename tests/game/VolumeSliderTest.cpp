// The options screen's volume sliders: the first opening shows and stores the default, later ones
// the stored volume; moving a slider sets the volume and the store in the same frame, within the
// slider's range.
#include "GamePlay.hpp"

#include "game/menus/SliderMusicScript.hpp"
#include "game/menus/SliderSoundEffectScript.hpp"
#include "platform/core/ui/Slider.hpp"

#include <gtest/gtest.h>

namespace starhop::gametest {
namespace {

// One slider and the three places its volume must agree: the Slider component, the script's static
// variable and the store. The parameterised tests below run once per case, and most open the
// options screen, act on it and then compare all three.
struct VolumeSliderCase {
    const char* name;
    const char* sliderObject;
    const char* storeKey;
    float defaultVolume;
    // Points at the script's static itself, so each check reads the volume as it is at that
    // moment.
    float* volume;

    friend void PrintTo(const VolumeSliderCase& c, std::ostream* out) { *out << c.name; }
};

class VolumeSliders : public testing::TestWithParam<VolumeSliderCase> {
protected:
    // The scene is loaded and then played for one frame before anything is checked. Calling this
    // again on the same GamePlay reopens the screen with the store as the test left it.
    void openOptions() {
        play.loadAssetScene("ConfigScene");
        play.frame();
    }
    // Looks the slider up on each call, so no pointer is held across a reload of the scene.
    float shown() {
        return play.world().findByName(GetParam().sliderObject)->getComponent<Slider>()->value();
    }
    void moveSlider(float value) {
        InputFrame input;
        input.sliderValues = {{GetParam().sliderObject, value}};
        play.frame(input);
    }

    // GoogleTest builds a new fixture for each test, so a volume stored by one test is not carried
    // into the next through this member.
    GamePlay play;
};

TEST_P(VolumeSliders, FirstOpeningShowsAndStoresTheDefault) {
    const VolumeSliderCase& c = GetParam();
    // A key already present would turn this into the stored-volume case and hide a wrong default.
    ASSERT_FALSE(play.store().hasKey(c.storeKey));
    openOptions();

    EXPECT_EQ(shown(), c.defaultVolume);
    EXPECT_EQ(*c.volume, c.defaultVolume);
    ASSERT_TRUE(play.store().hasKey(c.storeKey));
    EXPECT_EQ(play.store().getFloat(c.storeKey), c.defaultVolume);
}

TEST_P(VolumeSliders, StoredVolumeIsShown) {
    const VolumeSliderCase& c = GetParam();
    // 0.3 is neither slider's default, so a screen that ignored the store could not pass.
    play.store().setFloat(c.storeKey, 0.3f);
    openOptions();

    EXPECT_EQ(shown(), 0.3f);
    EXPECT_EQ(*c.volume, 0.3f);
    EXPECT_EQ(play.store().getFloat(c.storeKey), 0.3f);
}

TEST_P(VolumeSliders, StoredVolumeOutsideTheRangeIsClamped) {
    const VolumeSliderCase& c = GetParam();
    // One value beyond each end: 3 must come back as 1 and -2 as 0. The store is checked too,
    // since the clamped value has to replace the one written here.
    for (auto [stored, clamped] : {std::pair{3.0f, 1.0f}, std::pair{-2.0f, 0.0f}}) {
        SCOPED_TRACE(stored);
        play.store().setFloat(c.storeKey, stored);
        openOptions();
        EXPECT_EQ(shown(), clamped);
        EXPECT_EQ(*c.volume, clamped);
        EXPECT_EQ(play.store().getFloat(c.storeKey), clamped);
    }
}

TEST_P(VolumeSliders, MovingTheSliderSetsVolumeAndStoreInTheSameFrame) {
    const VolumeSliderCase& c = GetParam();
    openOptions();
    // Two values within the range pass unchanged, then 1.7 stops at 1 and -0.4 at 0, all on one
    // opened screen.
    for (auto [moved, volume] :
         {std::pair{0.25f, 0.25f}, std::pair{0.8f, 0.8f}, std::pair{1.7f, 1.0f}, std::pair{-0.4f, 0.0f}}) {
        SCOPED_TRACE(moved);
        moveSlider(moved);
        EXPECT_EQ(shown(), volume);
        EXPECT_EQ(*c.volume, volume);
        EXPECT_EQ(play.store().getFloat(c.storeKey), volume);
    }
}

TEST_P(VolumeSliders, ReopeningShowsTheVolumeLastSet) {
    const VolumeSliderCase& c = GetParam();
    openOptions();
    moveSlider(0.6f);
    // The second opening has to find 0.6 in the store; falling back to the default would show 1 or
    // 0.5.
    openOptions();
    EXPECT_EQ(shown(), 0.6f);
    EXPECT_EQ(*c.volume, 0.6f);
}

INSTANTIATE_TEST_SUITE_P(Options, VolumeSliders,
                         testing::Values(VolumeSliderCase{"soundEffects", "EffectsSlider", "SlideSoundEffect",
                                                          1.0f, &SliderSoundEffectScript::volumeSoundEffect},
                                         VolumeSliderCase{"music", "MusicSlider", "SlideMusic", 0.5f,
                                                          &SliderMusicScript::volumeSound}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moves one slider and checks that the other's variable and stored value stay at the default of
// 0.5, which fails if the two share a key or a variable.
TEST(Options, EachSliderKeepsItsOwnVolume) {
    GamePlay play;
    play.loadAssetScene("ConfigScene");
    play.frame();
    InputFrame input;
    input.sliderValues = {{"EffectsSlider", 0.2f}};
    play.frame(input);

    EXPECT_EQ(SliderSoundEffectScript::volumeSoundEffect, 0.2f);
    EXPECT_EQ(SliderMusicScript::volumeSound, 0.5f);
    EXPECT_EQ(play.store().getFloat("SlideMusic"), 0.5f);
}

} // namespace
} // namespace starhop::gametest
