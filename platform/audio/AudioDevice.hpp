#pragma once
// Sound output: clips described as text (synthesised at load) played as overlapping one-shots, and
// one music track that keeps playing across scenes. A silent device does the same bookkeeping with
// no sound card, for headless runs and tests.
#include <cstdint>
#include <map>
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

// What a device has been asked to play so far, the same for the real and the silent device, so the
// headless report and the tests can tell what the player would have heard.
struct AudioStats {
    int oneShots = 0;        // every playOneShot call, also those dropped because all channels were busy
    int musicStarts = 0;     // times a different music track was started
    float lastVolume = 0.0f; // volume of the latest one-shot, after clamping to 0..1
    float musicVolume = 0.0f;
    std::string music; // name of the music clip now looping; empty when none
    bool paused = false;
};

class AudioDevice {
public:
    // SDL2_mixer output; falls back to the silent device (with one line on stderr) when no audio
    // device can be opened.
    static std::unique_ptr<AudioDevice> openSdl();
    static std::unique_ptr<AudioDevice> openSilent();
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    virtual ~AudioDevice() = default;

    // Loads NAME.json from the given sounds folder once and caches it (failures too, so a broken
    // file is reported once, not every time the game asks for it).
    // Returns nullptr (and says why on stderr) for a missing or malformed file.
    virtual std::shared_ptr<const SoundClip> load(const std::string& soundsDir, const std::string& name);

    // One-shot playback; several overlap. volume 0 silent .. 1 full (clamped).
    // Clips are told apart by name: a name always stands for the same samples.
    virtual void playOneShot(const SoundClip& clip, float volume) = 0;
    // Loops clip as the music track, replacing the current one, at volume. Asking for the track that
    // is already looping only changes its volume, so scenes can each ask for their music without
    // restarting it.
    virtual void playMusic(const SoundClip& clip, float volume) = 0;
    // Starts clip as the music from its beginning, even when it is the track already looping.
    virtual void restartMusic(const SoundClip& clip, float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void stopMusic() = 0;
    // Holds every sound where it is (the window lost focus, the app went to the background) and
    // lets it go on from there; sounds asked for meanwhile start held.
    virtual void setPaused(bool paused) = 0;

    virtual AudioStats stats() const = 0;

private:
    // Keyed by the file path, so the same name in two folders stays two sounds.
    std::map<std::string, std::shared_ptr<const SoundClip>> cache_;
};

// Parses the text form of a sound (see assets/sounds/README.md) and renders it at sampleRate, the
// same samples every time for the same text. Throws std::runtime_error naming the sound and the
// problem for malformed input.
SoundClip synthesize(const std::string& name, const std::string& jsonText, int sampleRate = 44100);

} // namespace starhop::audio
