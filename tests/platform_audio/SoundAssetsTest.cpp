// The game's own sounds: every file in assets/sounds loads, the ones the game plays exist, and each
// fits its job (short one-shots, a ~1.5 s fanfare, a long seamless music loop, moderate levels).
#include "platform/audio/AudioDevice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace starhop::audio {
namespace {

const std::string kSoundsDir = std::string(STARHOP_ASSETS_DIR) + "/sounds";
// Leaves room for a couple of overlapping one-shots on top of the music before the mixer clips.
constexpr int kLoudestPeak = int(0.8 * 32767);

int peak(const SoundClip& clip) {
    int most = 0;
    for (int16_t s : clip.samples) most = std::max(most, std::abs(int(s)));
    return most;
}

TEST(SoundAssets, EveryFileLoadsAtAModerateLevel) {
    auto device = AudioDevice::openSilent();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSoundsDir)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string name = entry.path().stem().string();
        const auto clip = device->load(kSoundsDir, name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(peak(*clip), 1000) << name << " is nearly silent";
        EXPECT_LE(peak(*clip), kLoudestPeak) << name << " is too loud";
    }
    EXPECT_GE(files, 8);
}

struct SoundRole {
    const char* name;
    float shortest;
    float longest;
};

class GameSound : public testing::TestWithParam<SoundRole> {};

TEST_P(GameSound, ExistsWithALengthThatFitsItsJob) {
    auto device = AudioDevice::openSilent();
    const auto clip = device->load(kSoundsDir, GetParam().name);
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->seconds(), GetParam().shortest);
    EXPECT_LE(clip->seconds(), GetParam().longest);
}

INSTANTIATE_TEST_SUITE_P(Sounds, GameSound,
                         testing::Values(SoundRole{"jump", 0.05f, 0.4f}, SoundRole{"portal", 0.2f, 1.0f},
                                         SoundRole{"dead", 0.2f, 1.0f}, SoundRole{"slide", 0.05f, 0.5f},
                                         SoundRole{"click", 0.01f, 0.1f}, SoundRole{"teleport", 0.1f, 0.6f},
                                         SoundRole{"fanfare", 1.2f, 2.0f}, SoundRole{"air_jump", 0.05f, 0.4f},
                                         SoundRole{"wall_jump", 0.05f, 0.4f}, SoundRole{"land", 0.03f, 0.25f},
                                         SoundRole{"respawn", 0.1f, 0.8f}, SoundRole{"star_1", 0.1f, 1.0f},
                                         SoundRole{"star_2", 0.1f, 1.0f}, SoundRole{"star_3", 0.1f, 1.0f},
                                         SoundRole{"shot", 0.05f, 0.4f}, SoundRole{"break", 0.05f, 0.5f},
                                         SoundRole{"music_group1", 60.0f, 120.0f},
                                         SoundRole{"music_group2", 60.0f, 120.0f},
                                         SoundRole{"music_group3", 60.0f, 120.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

const char* const kTracks[] = {"music_group1", "music_group2", "music_group3"};

double rms(const SoundClip& clip) {
    double squares = 0.0;
    for (int16_t s : clip.samples) squares += double(s) * s;
    return std::sqrt(squares / double(std::max<size_t>(1, clip.samples.size())));
}

// The loop point is inaudible only if the track ends and starts near silence.
TEST(SoundAssets, MusicLoopsStartAndEndQuietly) {
    auto device = AudioDevice::openSilent();
    for (const char* track : kTracks) {
        const auto music = device->load(kSoundsDir, track);
        ASSERT_NE(music, nullptr) << track;
        EXPECT_LT(std::abs(int(music->samples.front())), 500) << track;
        EXPECT_LT(std::abs(int(music->samples.back())), 500) << track;
    }
}

// With both sliders at the same place an effect never drowns the music: no effect is louder, on
// average or at its peak, than the quietest track.
TEST(SoundAssets, NoEffectIsLouderThanTheMusic) {
    auto device = AudioDevice::openSilent();
    double quietestMusic = 1e9;
    int lowestMusicPeak = 1 << 16;
    for (const char* track : kTracks) {
        const auto music = device->load(kSoundsDir, track);
        ASSERT_NE(music, nullptr) << track;
        quietestMusic = std::min(quietestMusic, rms(*music));
        lowestMusicPeak = std::min(lowestMusicPeak, peak(*music));
    }
    for (const auto& entry : std::filesystem::directory_iterator(kSoundsDir)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || name.rfind("music_", 0) == 0) continue;
        const auto effect = device->load(kSoundsDir, name);
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_LE(rms(*effect), quietestMusic) << name;
        EXPECT_LE(peak(*effect), lowestMusicPeak) << name;
    }
}

} // namespace
} // namespace starhop::audio
