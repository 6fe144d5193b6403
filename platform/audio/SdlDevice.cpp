// Sound through SDL2_mixer: each clip becomes one Mix_Chunk the first time it plays; one-shots take
// any free channel, the music loops on a channel kept for it alone.
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/DeviceFormat.hpp"
#include "platform/audio/Volume.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <iostream>
#include <stdexcept>

namespace starhop::audio {
namespace {

// The rate and layout clips are synthesised in, so on most systems no conversion is needed.
constexpr int kSampleRate = 44100;
constexpr int kMono = 1;
// About 23 ms of latency: a jump sound still lands on the jump.
constexpr int kBufferFrames = 1024;
// Enough for a burst of pickups, hits and UI clicks at once plus the music.
constexpr int kChannels = 16;
// Mix_ReserveChannels(1) keeps channel 0 out of Mix_PlayChannel(-1), so one-shots never cut the music.
constexpr int kMusicChannel = 0;
// The other channels form the one-shot group, so a free one can be picked and given its volume
// before the sound starts (setting it after Mix_PlayChannel(-1) lets one buffer out at the old volume).
constexpr int kOneShotGroup = 1;
constexpr int kFirstOneShotChannel = 1;
constexpr int kAllChannels = -1;
constexpr int kLoopForever = -1;

int mixerVolume(float volume) { return int(std::lround(clampVolume(volume) * MIX_MAX_VOLUME)); }

// A Mix_Chunk made with Mix_QuickLoad_RAW borrows its bytes, so the bytes live beside it.
class DeviceChunk {
public:
    explicit DeviceChunk(std::vector<Uint8> pcm) : pcm_(std::move(pcm)) {
        if (!pcm_.empty()) chunk_ = Mix_QuickLoad_RAW(pcm_.data(), Uint32(pcm_.size()));
    }
    DeviceChunk(const DeviceChunk&) = delete;
    DeviceChunk& operator=(const DeviceChunk&) = delete;
    ~DeviceChunk() {
        if (chunk_) Mix_FreeChunk(chunk_);
    }
    Mix_Chunk* get() const { return chunk_; }

private:
    std::vector<Uint8> pcm_;
    Mix_Chunk* chunk_ = nullptr;
};

class SdlDevice final : public AudioDevice {
public:
    SdlDevice() = default;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    ~SdlDevice() override {
        Mix_HaltChannel(kAllChannels);
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playOneShot(const SoundClip& clip, float volume) override {
        ++stats_.oneShots;
        stats_.lastVolume = clampVolume(volume);
        Mix_Chunk* chunk = chunkFor(clip);
        if (!chunk) return;
        // With every channel busy the newest sound is dropped; mid-burst nobody misses it.
        const int channel = Mix_GroupAvailable(kOneShotGroup);
        if (channel < 0) return;
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, chunk, 0);
        if (stats_.paused) Mix_Pause(channel);
    }

    void playMusic(const SoundClip& clip, float volume) override {
        if (stats_.music == clip.name && Mix_Playing(kMusicChannel)) {
            setMusicVolume(volume);
            return;
        }
        restartMusic(clip, volume);
    }

    void restartMusic(const SoundClip& clip, float volume) override {
        setMusicVolume(volume);
        Mix_HaltChannel(kMusicChannel);
        stats_.music.clear();
        Mix_Chunk* chunk = chunkFor(clip);
        if (!chunk) return;
        ++stats_.musicStarts;
        stats_.music = clip.name;
        Mix_PlayChannel(kMusicChannel, chunk, kLoopForever);
        if (stats_.paused) Mix_Pause(kMusicChannel);
    }

    void setMusicVolume(float volume) override {
        stats_.musicVolume = clampVolume(volume);
        Mix_Volume(kMusicChannel, mixerVolume(volume));
    }

    void setPaused(bool paused) override {
        stats_.paused = paused;
        if (paused) Mix_Pause(kAllChannels);
        else Mix_Resume(kAllChannels);
    }

    void stopMusic() override {
        Mix_HaltChannel(kMusicChannel);
        stats_.music.clear();
    }

    AudioStats stats() const override { return stats_; }

private:
    // A clip that cannot be converted is reported once and then stays silent.
    Mix_Chunk* chunkFor(const SoundClip& clip) {
        const auto found = chunks_.find(clip.name);
        if (found != chunks_.end()) return found->second ? found->second->get() : nullptr;
        std::unique_ptr<DeviceChunk> made;
        try {
            made = std::make_unique<DeviceChunk>(deviceBytes(clip));
            if (!made->get()) throw std::runtime_error("sound '" + clip.name + "': " + Mix_GetError());
        } catch (const std::runtime_error& e) {
            std::cerr << "audio: " << e.what() << "\n";
            made.reset();
        }
        Mix_Chunk* chunk = made ? made->get() : nullptr;
        chunks_.emplace(clip.name, std::move(made));
        return chunk;
    }

    static std::vector<Uint8> deviceBytes(const SoundClip& clip) {
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        return toDeviceFormat(clip, rate, format, channels);
    }

    std::map<std::string, std::unique_ptr<DeviceChunk>> chunks_;
    AudioStats stats_;
};

std::unique_ptr<AudioDevice> fallBackToSilence(const char* step) {
    std::cerr << "audio: " << step << " failed (" << SDL_GetError() << "), playing without sound\n";
    return AudioDevice::openSilent();
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::openSdl() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fallBackToSilence("SDL audio init");
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kMono, kBufferFrames) != 0) {
        auto silent = fallBackToSilence("opening the audio device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent;
    }
    if (Mix_AllocateChannels(kChannels) < kChannels || Mix_ReserveChannels(1) != 1 ||
        Mix_GroupChannels(kFirstOneShotChannel, kChannels - 1, kOneShotGroup) != kChannels - 1) {
        auto silent = fallBackToSilence("allocating mixer channels");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent;
    }
    return std::make_unique<SdlDevice>();
}

} // namespace starhop::audio
