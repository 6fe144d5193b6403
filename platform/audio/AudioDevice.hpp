#pragma once
// Sound output: clips described as text (synthesised at load) played as overlapping one-shots, and
// one music track that keeps playing across scenes. A silent device does the same bookkeeping with
// no sound card, for headless runs and tests.
#include <memory>
#include <string>
#include <vector>

namespace starhop::audio {

// A loaded sound: 16-bit mono samples at the device rate.
struct SoundClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;
    float seconds() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};

class AudioDevice {
public:
    // SDL2_mixer output; falls back to the silent device (with one line on stderr) when no audio
    // device can be opened.
    static std::unique_ptr<AudioDevice> openSdl();
    static std::unique_ptr<AudioDevice> openSilent();
    virtual ~AudioDevice() = default;

    // Loads assets/sounds/NAME.json from the given sounds folder once and caches it.
    // Returns nullptr (and says why on stderr) for a missing or malformed file.
    virtual std::shared_ptr<const SoundClip> load(const std::string& soundsDir, const std::string& name);

    // One-shot playback; several overlap. volume 0 silent .. 1 full.
    virtual void playOneShot(const SoundClip& clip, float volume) = 0;
    // Loops clip as the music track (replacing the current one), at volume.
    virtual void playMusic(const SoundClip& clip, float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void stopMusic() = 0;

private:
    std::vector<std::shared_ptr<const SoundClip>> cache_;
};

// Parses the text form of a sound (see assets/sounds/README.md). Throws std::runtime_error naming
// the problem for malformed input.
SoundClip synthesize(const std::string& name, const std::string& jsonText, int sampleRate = 44100);

} // namespace starhop::audio
