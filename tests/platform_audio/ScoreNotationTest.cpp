// Music is written in beats and note names, with a voice's wave and note shape said once and
// repeated groups written once; each shorthand must give exactly the samples of the long form.
#include "platform/audio/AudioDevice.hpp"

#include <gtest/gtest.h>

#include <string>

namespace starhop::audio {
namespace {

TEST(ScoreNotation, NoteNamesAndBeatsGiveTheSameSamplesAsHertzAndSeconds) {
    // At 120 beats a minute a beat lasts half a second; A4 is 440 Hz, C5 is 523.25 Hz.
    const SoundClip named = synthesize("named", R"({"tempo": 120, "notes": [
        {"wave": "square", "note": "A4", "beats": 1, "duty": 0.25},
        {"wave": "square", "note": "C5", "beats": 0.5}]})");
    const SoundClip plain = synthesize("plain", R"({"notes": [
        {"wave": "square", "freq": 440, "seconds": 0.5, "duty": 0.25},
        {"wave": "square", "freq": 523.2511306011972, "seconds": 0.25}]})");
    EXPECT_EQ(named.samples, plain.samples);
}

TEST(ScoreNotation, SharpsAndFlatsNameTheSameKey) {
    const SoundClip sharp =
        synthesize("sharp", R"({"tempo": 60, "voices": [{"wave": "sine", "notes": ["C#4 1", "Bb2 1"]}]})");
    const SoundClip flat =
        synthesize("flat", R"({"tempo": 60, "voices": [{"wave": "sine", "notes": ["Db4 1", "A#2 1"]}]})");
    EXPECT_EQ(sharp.samples, flat.samples);
}

TEST(ScoreNotation, ShortNotesTakeTheVoiceWaveAndShape) {
    const SoundClip shorthand = synthesize("short", R"({"tempo": 120, "voices": [
        {"wave": "square", "duty": 0.125, "attack": 0.01, "release": 0.1, "notes": ["E5 1", "rest 0.5", "G5 0.5"]}]})");
    const SoundClip longhand = synthesize("long", R"({"voices": [{"notes": [
        {"wave": "square", "freq": 659.2551138257398, "seconds": 0.5, "duty": 0.125, "attack": 0.01, "release": 0.1},
        {"rest": 0.25},
        {"wave": "square", "freq": 783.9908719634985, "seconds": 0.25, "duty": 0.125, "attack": 0.01, "release": 0.1}]}]})");
    EXPECT_EQ(shorthand.samples, longhand.samples);
}

// A drum voice mixes a swept sine kick into a noise voice; the square-only duty must not reach it.
TEST(ScoreNotation, ANoteMayGiveItsOwnWaveOverTheVoiceDefault) {
    const SoundClip mixed = synthesize("mixed", R"({"tempo": 120, "voices": [
        {"wave": "square", "duty": 0.25, "notes": [{"wave": "sine", "freq": 150, "toFreq": 45, "beats": 0.5}, "C4 0.5"]}]})");
    const SoundClip spelled = synthesize("spelled", R"({"voices": [{"notes": [
        {"wave": "sine", "freq": 150, "toFreq": 45, "seconds": 0.25},
        {"wave": "square", "freq": 261.6255653005986, "seconds": 0.25, "duty": 0.25}]}]})");
    EXPECT_EQ(mixed.samples, spelled.samples);
}

TEST(ScoreNotation, GroupsRepeatTheirNotesInPlace) {
    const SoundClip grouped =
        synthesize("grouped", R"({"tempo": 240, "voices": [{"wave": "triangle", "notes": [
        "C3 1", {"repeat": 3, "notes": ["E3 1", {"repeat": 2, "notes": ["G3 0.5"]}]}, "C4 1"]}]})");
    const SoundClip written =
        synthesize("written", R"({"tempo": 240, "voices": [{"wave": "triangle", "notes": [
        "C3 1", "E3 1", "G3 0.5", "G3 0.5", "E3 1", "G3 0.5", "G3 0.5", "E3 1", "G3 0.5", "G3 0.5", "C4 1"]}]})");
    EXPECT_EQ(grouped.samples, written.samples);
    EXPECT_EQ(grouped.samples.size(), size_t(44100 * 2)); // eight beats at four a second
}

// Voices of many short notes and of one long note end on the same sample, however the lengths
// round, so a song's drums stay on its melody's beat to the end of the loop.
TEST(ScoreNotation, ManyShortNotesEndWhereOneLongNoteEnds) {
    const SoundClip hats = synthesize("hats", R"({"tempo": 140, "voices": [{"wave": "noise", "notes": [
        {"repeat": 64, "notes": [{"freq": 9000, "beats": 0.125}, "rest 0.375"]}]}]})");
    const SoundClip pad =
        synthesize("pad", R"({"tempo": 140, "voices": [{"wave": "sine", "notes": ["A3 16", "A3 16"]}]})");
    EXPECT_EQ(hats.samples.size(), pad.samples.size());
}

} // namespace
} // namespace starhop::audio
