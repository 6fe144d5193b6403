// The SDL2_mixer device, run on SDL's dummy driver: real mixing without a sound card.
#include "platform/audio/AudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace starhop::audio {
namespace {

class SdlDevice : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    void SetUp() override {
        device = AudioDevice::openSdl();
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0) << "the mixer did not open";
    }

    std::unique_ptr<AudioDevice> device;
    // Long enough to still be playing when the test looks, however slow the machine.
    const SoundClip boom = synthesize("boom", R"({"notes": [{"wave": "saw", "freq": 110, "seconds": 5}]})");
    const SoundClip ding = synthesize("ding", R"({"notes": [{"wave": "sine", "freq": 880, "seconds": 5}]})");
    const SoundClip music = synthesize("music", R"({"notes": [{"wave": "triangle", "freq": 220, "seconds": 0.2}]})");
    const SoundClip longer = synthesize("longer", R"({"notes": [{"wave": "sine", "freq": 440, "seconds": 0.5}]})");
};

TEST_F(SdlDevice, OneShotsOverlap) {
    device->playOneShot(boom, 0.5f);
    device->playOneShot(boom, 0.5f);
    device->playOneShot(ding, 0.8f);
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_EQ(device->stats().oneShots, 3);
    EXPECT_FLOAT_EQ(device->stats().lastVolume, 0.8f);
}

TEST_F(SdlDevice, MusicLoopsPastItsLengthUntilStopped) {
    device->playMusic(music, 0.6f);
    // A one-shot longer than the music clip, started with it: once the mixer has played it out,
    // the music has run past its end at least once.
    device->playOneShot(longer, 0.1f);
    constexpr int kGiveUpAfterPolls = 1000;
    for (int poll = 0; Mix_Playing(-1) == 2 && poll < kGiveUpAfterPolls; ++poll) SDL_Delay(10);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(device->stats().music, "music");
    device->stopMusic();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(device->stats().music, "");
}

TEST_F(SdlDevice, OneShotsLeaveTheMusicPlaying) {
    device->playMusic(music, 0.6f);
    for (int i = 0; i < 40; ++i) device->playOneShot(ding, 0.5f);
    device->playMusic(music, 0.4f);
    EXPECT_EQ(device->stats().musicStarts, 1);
    EXPECT_EQ(device->stats().music, "music");
    EXPECT_EQ(device->stats().oneShots, 40);
    // Fifteen one-shot channels are full; the music keeps the sixteenth.
    EXPECT_EQ(Mix_Playing(-1), 16);
    device->stopMusic();
    EXPECT_EQ(Mix_Playing(-1), 15);
}

TEST_F(SdlDevice, RestartingTheLoopingTrackStartsItAgain) {
    device->playMusic(longer, 0.6f);
    device->restartMusic(longer, 0.5f);
    EXPECT_EQ(device->stats().musicStarts, 2);
    EXPECT_EQ(device->stats().music, "longer");
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// A window that loses focus holds every sound; sounds asked for meanwhile wait held with them.
TEST_F(SdlDevice, PausingHoldsEverySoundAndResumingLetsThemGoOn) {
    device->playMusic(music, 0.6f);
    device->playOneShot(boom, 0.5f);
    // The mixer marks a pause with the tick count, and tick 0 (the device opened this very
    // millisecond) reads as no pause at all.
    SDL_Delay(2);
    device->setPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    EXPECT_TRUE(device->stats().paused);
    device->playOneShot(ding, 0.5f);
    EXPECT_EQ(Mix_Paused(-1), 3);
    device->setPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST(SdlDeviceFallback, WithoutAnAudioDriverItSaysSoAndPlaysSilently) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "dummy";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    testing::internal::CaptureStderr();
    auto device = AudioDevice::openSdl();
    const std::string said = testing::internal::GetCapturedStderr();
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);

    ASSERT_NE(device, nullptr);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("audio"), std::string::npos) << said;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    EXPECT_EQ(Mix_QuerySpec(&rate, &format, &channels), 0);
    const SoundClip beep = synthesize("beep", R"({"notes": [{"wave": "sine", "freq": 440, "seconds": 0.1}]})");
    device->playOneShot(beep, 0.5f);
    EXPECT_EQ(device->stats().oneShots, 1);
}

} // namespace
} // namespace starhop::audio
