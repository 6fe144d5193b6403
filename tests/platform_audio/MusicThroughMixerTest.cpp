// Each music track played through the real SDL2_mixer device onto SDL's disk driver, which writes
// what the sound card would have been given to a file: the first second must be music, neither
// silent nor clipped. The driver runs faster than a sound card, so this takes a moment.
#include "platform/audio/AudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace starhop::audio {
namespace {

const std::string kSoundsDir = std::string(STARHOP_ASSETS_DIR) + "/sounds";
constexpr int kFullScale = 32767;

struct Capture {
    std::vector<int16_t> samples; // the first second from the music's first sound, first channel only
    int rate = 0;
};

std::vector<int16_t> readSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    return samples;
}

// The first second of sound in the capture, once the driver has written that much of it: it writes
// silence from the moment the device opens until the track starts.
std::optional<std::vector<int16_t>> firstSecondOfSound(const std::vector<int16_t>& all, int rate,
                                                       int channels) {
    const auto first =
        size_t(std::find_if(all.begin(), all.end(), [](int16_t s) { return s != 0; }) - all.begin());
    const size_t from = first - first % size_t(channels);
    if (from + size_t(rate) * size_t(channels) > all.size()) return std::nullopt;
    std::vector<int16_t> second;
    for (size_t at = from; second.size() < size_t(rate); at += size_t(channels))
        second.push_back(all[at]);
    return second;
}

// Plays the track as the game's music and reads back what the mixer wrote.
Capture captureFirstSecond(const std::string& track) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("starhop-mixer-" + std::to_string(::getpid()) + "-" + track + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
    // A millisecond per buffer of 23 ms: twenty times faster than the sound card, and no flood.
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    Capture capture;
    // Rendered before the device opens, so the silence ahead of the track stays short.
    const auto clip = AudioDevice::openSilent()->load(kSoundsDir, track);
    if (!clip) return capture;
    {
        auto device = AudioDevice::openSdl();
        int channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&capture.rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return capture;
        device->playMusic(*clip, 1.0f);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (auto second = firstSecondOfSound(readSamples(file), capture.rate, channels)) {
                capture.samples = std::move(*second);
                break;
            }
        }
    }
    std::filesystem::remove(file);
    return capture;
}

class MusicThroughMixer : public testing::TestWithParam<const char*> {
protected:
    void TearDown() override {
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_P(MusicThroughMixer, TheFirstSecondIsNeitherSilentNorClipped) {
    const Capture capture = captureFirstSecond(GetParam());
    ASSERT_GT(capture.rate, 0) << "the mixer did not open on the disk driver in 16-bit";
    ASSERT_EQ(capture.samples.size(), size_t(capture.rate)) << "less than a second was written";
    double squares = 0.0;
    int peak = 0;
    int atFullScale = 0;
    for (int16_t s : capture.samples) {
        squares += double(s) * s;
        peak = std::max(peak, std::abs(int(s)));
        if (std::abs(int(s)) >= kFullScale) ++atFullScale;
    }
    const double rms = std::sqrt(squares / double(capture.samples.size())) / kFullScale;
    EXPECT_GT(rms, 0.05) << "nearly silent";
    EXPECT_LT(peak, int(0.95 * kFullScale)) << "too close to clipping";
    EXPECT_EQ(atFullScale, 0) << "clipped samples";
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicThroughMixer,
                         testing::Values("music_group1", "music_group2", "music_group3"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace starhop::audio
