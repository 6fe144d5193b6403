// A volume slider opened with no stored volume shows its default as its own range allows, and that
// shown value, not the bare default, is what the store gets; a stored volume is only read.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/menus/SliderMusicScript.hpp"
#include "game/menus/SliderSoundEffectScript.hpp"
#include "game/menus/VolumeSlider.hpp"
#include "platform/core/ui/Slider.hpp"

#include <gtest/gtest.h>

#include <string>

namespace starhop::gametest {
namespace {

// The shown value is the default clamped to the range: 0.5 in 0.1..0.4 is held as 0.4, and in
// 0.6..0.9 as 0.6. A clamp hands back one of the given floats without arithmetic, so the tests can
// compare exactly.
struct NarrowSliderCase {
    const char* name;
    const char* script;
    const char* storeKey;
    float defaultVolume;
    // Points at the static field that the script fills; only the test that runs the script reads
    // it.
    float* volume;
    float minValue;
    float maxValue;
    float shown; // the default as the slider holds it

    // googletest finds this by argument-dependent lookup and prints the case name in place of the
    // raw bytes.
    friend void PrintTo(const NarrowSliderCase& c, std::ostream* out) { *out << c.name; }
};

// The options screen reduced to one slider and, when script is given, the script that drives it.
json sliderScene(const NarrowSliderCase& c, bool withScript) {
    // The script refers to the slider by its id, the tests find it by its name, so the two must
    // stay in step with slideSound and slider().
    json slider = {
        {"id", "slider"},
        {"name", "Slider"},
        {"components",
         {{{"type", "Slider"}, {"minValue", c.minValue}, {"maxValue", c.maxValue}, {"value", 0}}}}};
    std::vector<json> objects{slider};
    // Without the script nothing else opens the slider, so the direct calls to openVolumeSlider
    // start from an untouched store.
    if (withScript)
        objects.push_back(
            {{"name", "Volume"}, {"components", {{{"type", c.script}, {"slideSound", "slider"}}}}});
    return scene("ConfigScene", objects);
}

class NarrowSlider : public testing::TestWithParam<NarrowSliderCase> {
protected:
    // Dereferences without a check, so a scene must be loaded first.
    Slider& slider() { return *play.world().findByName("Slider")->getComponent<Slider>(); }

    GamePlay play;
};

TEST_P(NarrowSlider, FirstOpeningStoresTheValueTheSliderHolds) {
    const NarrowSliderCase& c = GetParam();
    play.load(sliderScene(c, false));
    // No range here reaches below 0, so -1 can only remain if the call never writes the volume.
    float volume = -1.0f;
    openVolumeSlider(&slider(), c.storeKey, c.defaultVolume, volume);

    EXPECT_EQ(slider().value(), c.shown);
    EXPECT_EQ(volume, c.shown);
    // An assertion, so a missing key ends the test before the value is read.
    ASSERT_TRUE(play.store().hasKey(c.storeKey));
    EXPECT_EQ(play.store().getFloat(c.storeKey), c.shown);
}

TEST_P(NarrowSlider, OpeningWithAStoredVolumeOnlyReadsIt) {
    const NarrowSliderCase& c = GetParam();
    play.load(sliderScene(c, false));
    // Above every maximum here, so the held value (0.4 in the first case) and the stored 7 differ,
    // and writing the held value back would show in the last check.
    const float outsideEveryRange = 7.0f;
    play.store().setFloat(c.storeKey, outsideEveryRange);
    float volume = -1.0f;
    openVolumeSlider(&slider(), c.storeKey, c.defaultVolume, volume);

    EXPECT_EQ(slider().value(), c.maxValue);
    EXPECT_EQ(volume, c.maxValue);
    EXPECT_EQ(play.store().getFloat(c.storeKey), outsideEveryRange);
}

TEST_P(NarrowSlider, OptionsScreenFirstShownKeepsTheHeldDefault) {
    const NarrowSliderCase& c = GetParam();
    play.load(sliderScene(c, true));
    // By the end of this one frame the script must have opened the slider and stored its value
    // under the case's key.
    play.frame();

    EXPECT_EQ(slider().value(), c.shown);
    EXPECT_EQ(*c.volume, c.shown);
    EXPECT_EQ(play.store().getFloat(c.storeKey), c.shown);
}

// The last case is the plain one: a default of 1 fits 0..1 and stays as it is, while the others
// are pulled to a limit, two down to the maximum in the music and effects ranges and one up to the
// minimum.
INSTANTIATE_TEST_SUITE_P(
    Options, NarrowSlider,
    testing::Values(NarrowSliderCase{"musicRangeBelowTheDefault", "SliderMusicScript", "SlideMusic", 0.5f,
                                     &SliderMusicScript::volumeSound, 0.1f, 0.4f, 0.4f},
                    NarrowSliderCase{"musicRangeAboveTheDefault", "SliderMusicScript", "SlideMusic", 0.5f,
                                     &SliderMusicScript::volumeSound, 0.6f, 0.9f, 0.6f},
                    NarrowSliderCase{"effectsRangeBelowTheDefault", "SliderSoundEffectScript",
                                     "SlideSoundEffect", 1.0f, &SliderSoundEffectScript::volumeSoundEffect,
                                     0.2f, 0.8f, 0.8f},
                    NarrowSliderCase{"effectsFullRange", "SliderSoundEffectScript", "SlideSoundEffect", 1.0f,
                                     &SliderSoundEffectScript::volumeSoundEffect, 0.0f, 1.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::gametest
