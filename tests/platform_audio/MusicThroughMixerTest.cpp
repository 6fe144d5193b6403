// Each music track played through the real SDL2_mixer device onto SDL's disk driver, which writes
// what the sound card would have been given to a file: the first second must be music, neither
// silent nor clipped. The driver runs without waiting for a clock, so this takes a moment.
#include "platform/audio/AudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The driver writes silence from the moment the device opens until the track starts.
constexpr int kSecondsWritten = 4;

// Plays the track as the game's music and reads back what the mixer wrote.
Capture captureFirstSecond(const std::string& track) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("starhop-mixer-" + std::to_string(::getpid()) + "-" + track + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    Capture capture;
    int channels = 0;
    // Rendered before the device opens, so the silence ahead of the track stays short.
    const auto clip = AudioDevice::openSilent()->load(kSoundsDir, track);
    if (!clip) return capture;
    {
        auto device = AudioDevice::openSdl();
        Uint16 format = 0;
        if (Mix_QuerySpec(&capture.rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return capture;
        device->playMusic(*clip, 1.0f);
        const auto wanted = std::uintmax_t(capture.rate) * channels * sizeof(int16_t) * kSecondsWritten;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::error_code ignored;
        while (std::filesystem::file_size(file, ignored) < wanted && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> all(size_t(capture.rate) * size_t(channels) * kSecondsWritten);
    in.read(reinterpret_cast<char*>(all.data()), std::streamsize(all.size() * sizeof(int16_t)));
    all.resize(size_t(in.gcount()) / sizeof(int16_t));
    std::filesystem::remove(file);
    const auto firstSound = size_t(std::find_if(all.begin(), all.end(), [](int16_t s) { return s != 0; }) - all.begin());
    for (size_t at = firstSound - firstSound % size_t(channels);
         at < all.size() && capture.samples.size() < size_t(capture.rate); at += size_t(channels))
        capture.samples.push_back(all[at]);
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

INSTANTIATE_TEST_SUITE_P(Tracks, MusicThroughMixer, testing::Values("music_group1", "music_group2", "music_group3"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace starhop::audio
