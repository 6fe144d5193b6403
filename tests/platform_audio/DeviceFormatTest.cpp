// Clips reach the mixer in whatever format the sound system gave it.
#include "platform/audio/DeviceFormat.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace starhop::audio {
namespace {

// A rising line of 4410 samples, a tenth of a second at 44100 Hz, from -15000 to 4409 * 7 - 15000
// = 15863. That stays within 16 bits, and since no two samples are equal, a shifted or swapped one
// shows up.
SoundClip ramp() {
    SoundClip clip;
    clip.name = "ramp";
    for (int i = 0; i < 4410; ++i) clip.samples.push_back(int16_t(i * 7 - 15000));
    return clip;
}

TEST(DeviceFormat, MatchingFormatKeepsTheSamplesAsTheyAre) {
    const SoundClip clip = ramp();
    const std::vector<Uint8> bytes = toDeviceFormat(clip, 44100, AUDIO_S16SYS, 1);
    ASSERT_EQ(bytes.size(), clip.samples.size() * 2);
    EXPECT_EQ(std::memcmp(bytes.data(), clip.samples.data(), bytes.size()), 0);
}

TEST(DeviceFormat, StereoGetsTheSameSampleOnBothSides) {
    const SoundClip clip = ramp();
    const std::vector<Uint8> bytes = toDeviceFormat(clip, 44100, AUDIO_S16SYS, 2);
    // Two channels of two bytes each make four bytes for every sample of the clip.
    ASSERT_EQ(bytes.size(), clip.samples.size() * 4);
    std::vector<int16_t> frames(bytes.size() / 2);
    std::memcpy(frames.data(), bytes.data(), bytes.size());
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        ASSERT_EQ(frames[2 * i], frames[2 * i + 1]) << "frame " << i;
        // Unlike the matching format, which must be identical byte for byte, this conversion may
        // be off by up to 2.
        ASSERT_NEAR(frames[2 * i], clip.samples[i], 2) << "frame " << i;
    }
}

TEST(DeviceFormat, FloatOutputKeepsTheLevel) {
    const SoundClip clip = ramp();
    const std::vector<Uint8> bytes = toDeviceFormat(clip, 44100, AUDIO_F32SYS, 1);
    ASSERT_EQ(bytes.size(), clip.samples.size() * 4);
    std::vector<float> levels(clip.samples.size());
    std::memcpy(levels.data(), bytes.data(), bytes.size());
    // Full scale is 32768, so the ends of the ramp come out near -0.458 and 0.484.
    EXPECT_NEAR(levels.front(), -15000.0f / 32768.0f, 1e-3f);
    EXPECT_NEAR(levels.back(), clip.samples.back() / 32768.0f, 1e-3f);
}

TEST(DeviceFormat, OtherRateChangesTheLengthInProportion) {
    const SoundClip clip = ramp();
    const std::vector<Uint8> bytes = toDeviceFormat(clip, 48000, AUDIO_S16SYS, 1);
    // 4410 samples become 4800 at 48000 Hz; the tolerance of 8 leaves room for the resampler's
    // rounding at the ends.
    const double expectedSamples = clip.samples.size() * 48000.0 / 44100.0;
    EXPECT_NEAR(double(bytes.size()) / 2.0, expectedSamples, 8.0);
}

TEST(DeviceFormat, UnknownFormatIsRefusedByName) {
    constexpr Uint16 kNotAFormat = 0x1234;
    EXPECT_THROW(toDeviceFormat(ramp(), 44100, kNotAFormat, 1), std::runtime_error);
}

} // namespace
} // namespace starhop::audio
