// The module's text-to-samples entry point: parse, then render.
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/SoundScore.hpp"

#include <stdexcept>

namespace starhop::audio {
namespace {

// Rates SDL devices actually run at; anything else is a caller's mistake, not a sound's.
constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 192000;

} // namespace

SoundClip synthesize(const std::string& name, const std::string& jsonText, int sampleRate) {
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
        throw std::runtime_error("sound '" + name + "': sample rate " + std::to_string(sampleRate) +
                                 " is outside " + std::to_string(kMinSampleRate) + ".." +
                                 std::to_string(kMaxSampleRate));
    }
    SoundClip clip;
    clip.name = name;
    clip.sampleRate = sampleRate;
    clip.samples = renderScore(parseScore(name, jsonText), sampleRate);
    return clip;
}

} // namespace starhop::audio
