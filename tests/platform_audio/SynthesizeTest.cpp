// What the synthesiser renders: lengths, pitch, wave shapes, rests, noise, glides, voices and repeats.
#include "platform/audio/AudioDevice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

namespace starhop::audio {
namespace {

// Renders short sound texts with synthesize and checks the samples that come out. Texts with a
// single note are built by oneNote, pitch is measured by counting sign changes, and loudness by
// the highest magnitude. Results that must be exact are compared sample by sample, while those
// touched by rounding or by the ends of a note get a small margin. Most tests leave out the sample
// rate and so rely on kRate being the default that synthesize uses.
constexpr int kRate = 44100;

// The fields go between the inner braces as they stand, so callers pass them without braces of
// their own.
std::string oneNote(const std::string& fields) { return R"({"notes": [{)" + fields + "}]}"; }

// Sign changes between positive and negative samples, skipping exact zeros.
int signChanges(const std::vector<int16_t>& samples) {
    int changes = 0;
    int lastSign = 0;
    for (int16_t s : samples) {
        const int sign = (s > 0) - (s < 0);
        // The first non-zero sample has nothing to differ from and counts no change. For 5, 0, -3,
        // -2, 4 the result is 2.
        if (sign != 0 && lastSign != 0 && sign != lastSign) ++changes;
        // A zero leaves the last sign in place, so a crossing that lands exactly on zero is still
        // counted, and only once.
        if (sign != 0) lastSign = sign;
    }
    return changes;
}

int peak(const std::vector<int16_t>& samples) {
    int most = 0;
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits. An empty list
    // gives 0.
    for (int16_t s : samples) most = std::max(most, std::abs(int(s)));
    return most;
}

TEST(Synthesize, LengthIsTheSumOfTheNotesIncludingRests) {
    const SoundClip clip = synthesize("three", R"({"notes": [
        {"wave": "sine", "freq": 440, "seconds": 0.1},
        {"rest": 0.25},
        {"wave": "square", "freq": 220, "seconds": 0.15}]})");
    EXPECT_EQ(clip.name, "three");
    EXPECT_EQ(clip.sampleRate, kRate);
    // 0.1 + 0.25 + 0.15 s is half a second, or 22050 samples.
    EXPECT_EQ(clip.samples.size(), size_t(kRate / 2));
    EXPECT_NEAR(clip.seconds(), 0.5f, 1e-6f);
}

TEST(Synthesize, FollowsTheRequestedSampleRate) {
    const SoundClip clip = synthesize("low", oneNote(R"("wave": "sine", "freq": 440, "seconds": 0.5)"), 22050);
    EXPECT_EQ(clip.sampleRate, 22050);
    EXPECT_EQ(clip.samples.size(), size_t(11025));
}

TEST(Synthesize, SameTextGivesTheSameSamples) {
    // Noise is part of the text because a random source that carried on from one call to the next
    // would make the two clips differ.
    const std::string text = R"({"volume": 0.7, "notes": [
        {"wave": "noise", "freq": 5000, "toFreq": 800, "seconds": 0.2},
        {"wave": "saw", "freq": 300, "toFreq": 90, "seconds": 0.2, "attack": 0.05}]})";
    const SoundClip first = synthesize("a", text);
    const SoundClip second = synthesize("a", text);
    EXPECT_EQ(first.samples, second.samples);
    // Two silent clips would also be equal, so this makes sure there was something to compare.
    EXPECT_GT(peak(first.samples), 0);
}

struct PitchCase {
    const char* wave;
};

class WavePitch : public testing::TestWithParam<PitchCase> {};

// Every tonal wave swings through zero twice per period, so 441 Hz for one second changes sign ~882 times.
TEST_P(WavePitch, CrossesZeroTwicePerPeriod) {
    const std::string fields = std::string(R"("wave": ")") + GetParam().wave + R"(", "freq": 441, "seconds": 1)";
    const SoundClip clip = synthesize("pitch", oneNote(fields));
    // A period is exactly 100 samples at this rate; the margin of 2 allows for crossings gained or
    // lost at the ends of the clip.
    EXPECT_NEAR(signChanges(clip.samples), 882, 2);
}

// Noise is left out because it has no steady period to count.
INSTANTIATE_TEST_SUITE_P(TonalWaves, WavePitch,
                         testing::Values(PitchCase{"square"}, PitchCase{"triangle"}, PitchCase{"sine"},
                                         PitchCase{"saw"}),
                         [](const auto& info) { return std::string(info.param.wave); });

TEST(Synthesize, SquareWithoutFadesTakesTwoLevelsInDutyProportion) {
    // Both fades are set to zero, as a fade would add levels between the two extremes.
    const SoundClip clip = synthesize(
        "square", oneNote(R"("wave": "square", "freq": 100, "seconds": 1, "duty": 0.25, "attack": 0, "release": 0)"));
    const std::set<int16_t> levels(clip.samples.begin(), clip.samples.end());
    EXPECT_EQ(levels, (std::set<int16_t>{-32767, 32767}));
    const auto high = std::count(clip.samples.begin(), clip.samples.end(), int16_t(32767));
    // A period is 441 samples and a quarter of that is 110.25, so the share cannot be exactly 0.25
    // in each period.
    EXPECT_NEAR(double(high) / double(clip.samples.size()), 0.25, 0.01);
}

TEST(Synthesize, FadesStartAndEndInSilence) {
    const SoundClip clip =
        synthesize("fade", oneNote(R"("wave": "square", "freq": 200, "seconds": 0.2, "attack": 0.05, "release": 0.05)"));
    EXPECT_EQ(clip.samples.front(), 0);
    EXPECT_EQ(clip.samples.back(), 0);
    // Part way into the attack the square is at about half its full level.
    EXPECT_NEAR(std::abs(int(clip.samples[size_t(0.025 * kRate)])), 32767 / 2, 400);
    // A tenth of a second in, the 0.05 s attack is over and the release, which begins at 0.15 s,
    // has not started.
    EXPECT_EQ(std::abs(int(clip.samples[size_t(0.1 * kRate)])), 32767);
}

TEST(Synthesize, RestIsSilence) {
    const SoundClip clip = synthesize("gap", R"({"notes": [
        {"wave": "square", "freq": 300, "seconds": 0.1},
        {"rest": 0.2},
        {"wave": "square", "freq": 300, "seconds": 0.1}]})");
    // The rest covers samples 4410 up to, but not including, 13230.
    const auto restBegin = clip.samples.begin() + long(0.1 * kRate);
    const auto restEnd = clip.samples.begin() + long(0.3 * kRate);
    EXPECT_TRUE(std::all_of(restBegin, restEnd, [](int16_t s) { return s == 0; }));
    // Sound is required on both sides, so a clip that is silent throughout cannot pass.
    EXPECT_GT(peak({clip.samples.begin(), restBegin}), 30000);
    EXPECT_GT(peak({restEnd, clip.samples.end()}), 30000);
}

TEST(Synthesize, NoiseIsIrregularAndFillsTheRange) {
    const SoundClip clip =
        synthesize("hiss", oneNote(R"("wave": "noise", "freq": 20000, "seconds": 0.5, "attack": 0, "release": 0)"));
    const std::set<int16_t> levels(clip.samples.begin(), clip.samples.end());
    EXPECT_GT(levels.size(), size_t(1000));
    // The set is sorted, so its first element is the lowest sample and its last the highest.
    EXPECT_LT(*levels.begin(), -25000);
    EXPECT_GT(*levels.rbegin(), 25000);
}

TEST(Synthesize, GlideRaisesThePitchAlongTheNote) {
    const SoundClip clip = synthesize("rise", oneNote(R"("wave": "sine", "freq": 200, "toFreq": 800, "seconds": 1)"));
    // Counting each half apart shows the shape of the glide: one even in hertz would reach 500 Hz
    // here and give about 350 sign changes in the first half instead of 289.
    const auto middle = clip.samples.begin() + long(clip.samples.size() / 2);
    // An even glide in pitch is at 400 Hz halfway; periods are the integral of 200 * 4^t:
    // 200 / ln 4 = 144.3 in the first half, twice that in the second.
    EXPECT_NEAR(signChanges({clip.samples.begin(), middle}), 2 * 144.3, 4);
    EXPECT_NEAR(signChanges({middle, clip.samples.end()}), 2 * 288.5, 4);
}

TEST(Synthesize, VolumesScaleTheLevel) {
    const SoundClip full = synthesize("full", oneNote(R"("wave": "sine", "freq": 440, "seconds": 0.1)"));
    const SoundClip quieter =
        synthesize("quieter", R"({"volume": 0.5, "notes": [{"wave": "sine", "freq": 440, "seconds": 0.1, "volume": 0.5}]})");
    // The sound's volume and the note's multiply, 0.5 * 0.5 = 0.25; the margin covers rounding to
    // whole samples.
    EXPECT_NEAR(peak(quieter.samples), peak(full.samples) / 4, 2);
}

TEST(Synthesize, VoicesAreMixedAndLastAsLongAsTheLongest) {
    const SoundClip low = synthesize("low", oneNote(R"("wave": "sine", "freq": 220, "seconds": 0.2)"));
    const SoundClip high = synthesize("high", oneNote(R"("wave": "sine", "freq": 660, "seconds": 0.1)"));
    const SoundClip both = synthesize("both", R"({"voices": [
        {"volume": 0.5, "notes": [{"wave": "sine", "freq": 220, "seconds": 0.2}]},
        {"volume": 0.5, "notes": [{"wave": "sine", "freq": 660, "seconds": 0.1}]}]})");
    ASSERT_EQ(both.samples.size(), low.samples.size());
    for (size_t i = 0; i < both.samples.size(); ++i) {
        // The high voice ends after 4410 of the 8820 samples and adds nothing from there on.
        const int highPart = i < high.samples.size() ? high.samples[i] : 0;
        // Each voice plays at half volume, hence the division by two. The separate clips were
        // already rounded to whole samples, so the mix may differ by up to one.
        ASSERT_NEAR(both.samples[i], (low.samples[i] + highPart) / 2.0, 1.0) << "sample " << i;
    }
}

TEST(Synthesize, RepeatPlaysTheSameBlockAgain) {
    // With noise in the block, each pass must start the noise from the same state, or the later
    // copies would not match the first.
    const std::string notes = R"([{"wave": "noise", "freq": 3000, "seconds": 0.05}, {"rest": 0.05}])";
    const SoundClip once = synthesize("once", R"({"notes": )" + notes + "}");
    const SoundClip thrice = synthesize("thrice", R"({"repeat": 3, "notes": )" + notes + "}");
    // Here the repeat belongs to a single voice instead of the whole sound, and the result must be
    // the same.
    const SoundClip voiceThrice = synthesize("voice", R"({"voices": [{"repeat": 3, "notes": )" + notes + "}]}");
    std::vector<int16_t> expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), once.samples.begin(), once.samples.end());
    EXPECT_EQ(thrice.samples, expected);
    EXPECT_EQ(voiceThrice.samples, expected);
}

TEST(Synthesize, LoudMixesClipInsteadOfWrappingAround) {
    const SoundClip clip = synthesize("loud", R"({"voices": [
        {"notes": [{"wave": "square", "freq": 100, "seconds": 0.1, "attack": 0, "release": 0}]},
        {"notes": [{"wave": "square", "freq": 100, "seconds": 0.1, "attack": 0, "release": 0}]}]})");
    const std::set<int16_t> levels(clip.samples.begin(), clip.samples.end());
    // The two squares move together and add up to 65534 either way. Cut down to 16 bits that would
    // wrap to -2 or 2, so finding only the extremes shows the sum was clamped.
    EXPECT_EQ(levels, (std::set<int16_t>{-32767, 32767}));
}

} // namespace
} // namespace starhop::audio
