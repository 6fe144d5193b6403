// The device for headless runs and machines without sound: it keeps the books and plays nothing.
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/Volume.hpp"

namespace starhop::audio {
namespace {

// Turns each call into entries in a single AudioStats, and stats() hands out a copy, so a caller's
// snapshot does not follow later calls. Volumes go through clampVolume before they are stored: a
// request of 1.5 is recorded as 1.0.
class SilentDevice final : public AudioDevice {
public:
    void playOneShot(const SoundClip&, float volume) override {
        ++stats_.oneShots;
        stats_.lastVolume = clampVolume(volume);
    }

    void playMusic(const SoundClip& clip, float volume) override {
        // Asking again for the current track changes only its volume. Once stopMusic has cleared
        // the name, the same track counts as a new start.
        if (stats_.music != clip.name) {
            ++stats_.musicStarts;
            stats_.music = clip.name;
        }
        stats_.musicVolume = clampVolume(volume);
    }

    void restartMusic(const SoundClip& clip, float volume) override {
        ++stats_.musicStarts;
        stats_.music = clip.name;
        stats_.musicVolume = clampVolume(volume);
    }

    void setMusicVolume(float volume) override { stats_.musicVolume = clampVolume(volume); }
    void setPaused(bool paused) override { stats_.paused = paused; }
    void stopMusic() override { stats_.music.clear(); }
    AudioStats stats() const override { return stats_; }

private:
    AudioStats stats_;
};

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::openSilent() { return std::make_unique<SilentDevice>(); }

} // namespace starhop::audio
