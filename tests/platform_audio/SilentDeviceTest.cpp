// The silent device keeps the same books as the real one, for headless runs and their reports.
#include "platform/audio/AudioDevice.hpp"

#include <gtest/gtest.h>

namespace starhop::audio {
namespace {

// Makes play, stop, volume and pause calls on a silent device and reads their effect back through
// stats(), the one thing these tests look at. The clips are synthesised in memory, so no sound
// files are needed. GoogleTest builds the fixture anew for each test, so the counts begin afresh
// every time.
class SilentDevice : public testing::Test {
protected:
    std::unique_ptr<AudioDevice> device = AudioDevice::openSilent();
    const SoundClip jump = synthesize("jump", R"({"notes": [{"wave": "square", "freq": 440, "seconds": 0.1}]})");
    const SoundClip music = synthesize("music", R"({"notes": [{"wave": "sine", "freq": 220, "seconds": 1}]})");
    const SoundClip other = synthesize("other", R"({"notes": [{"wave": "sine", "freq": 330, "seconds": 1}]})");
};

TEST_F(SilentDevice, StartsWithNothingPlayed) {
    const AudioStats stats = device->stats();
    EXPECT_EQ(stats.oneShots, 0);
    EXPECT_EQ(stats.musicStarts, 0);
    EXPECT_EQ(stats.music, "");
}

TEST_F(SilentDevice, CountsOneShotsAndKeepsTheLastVolumeClamped) {
    device->playOneShot(jump, 0.4f);
    device->playOneShot(jump, 0.9f);
    EXPECT_EQ(device->stats().oneShots, 2);
    EXPECT_FLOAT_EQ(device->stats().lastVolume, 0.9f);
    device->playOneShot(jump, 3.0f);
    // The stats hold the clamped volume, not the one asked for: 3.0 becomes 1.0 here and -1.0
    // becomes 0.0 below.
    EXPECT_FLOAT_EQ(device->stats().lastVolume, 1.0f);
    device->playOneShot(jump, -1.0f);
    EXPECT_FLOAT_EQ(device->stats().lastVolume, 0.0f);
}

TEST_F(SilentDevice, AskingForTheLoopingTrackAgainOnlyChangesItsVolume) {
    device->playMusic(music, 0.5f);
    device->playMusic(music, 0.3f);
    // The second request names the track already looping, so it counts no new start, yet its
    // volume is taken over.
    EXPECT_EQ(device->stats().musicStarts, 1);
    EXPECT_EQ(device->stats().music, "music");
    EXPECT_FLOAT_EQ(device->stats().musicVolume, 0.3f);
    device->playMusic(other, 0.3f);
    EXPECT_EQ(device->stats().musicStarts, 2);
    EXPECT_EQ(device->stats().music, "other");
}

TEST_F(SilentDevice, StoppedMusicStartsAgainWhenAskedFor) {
    device->playMusic(music, 0.5f);
    device->stopMusic();
    EXPECT_EQ(device->stats().music, "");
    // A volume set while no track is playing must still be recorded.
    device->setMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(device->stats().musicVolume, 0.2f);
    device->playMusic(music, 0.5f);
    // Stopping ends the looping track, so the same clip counts as a new start: one before the stop
    // and one after.
    EXPECT_EQ(device->stats().musicStarts, 2);
}

TEST_F(SilentDevice, RestartingStartsTheTrackAgainEvenWhenItIsLooping) {
    device->playMusic(music, 0.5f);
    device->restartMusic(music, 0.4f);
    // playMusic with the same clip would have left this at 1.
    EXPECT_EQ(device->stats().musicStarts, 2);
    EXPECT_EQ(device->stats().music, "music");
    EXPECT_FLOAT_EQ(device->stats().musicVolume, 0.4f);
}

TEST_F(SilentDevice, KeepsWhetherTheSoundIsHeld) {
    device->setPaused(true);
    EXPECT_TRUE(device->stats().paused);
    device->setPaused(false);
    EXPECT_FALSE(device->stats().paused);
}

} // namespace
} // namespace starhop::audio
