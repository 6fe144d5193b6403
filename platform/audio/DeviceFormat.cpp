// Converts clip samples with SDL's own converter, the one the mixer itself would use for files.
#include "platform/audio/DeviceFormat.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace starhop::audio {

std::vector<Uint8> toDeviceFormat(const SoundClip& clip, int deviceRate, Uint16 deviceFormat,
                                  int deviceChannels) {
    constexpr int kMono = 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, kMono, clip.sampleRate, deviceFormat, Uint8(deviceChannels),
                          deviceRate) < 0) {
        throw std::runtime_error("sound '" + clip.name + "': cannot convert to the output format (" +
                                 SDL_GetError() + ")");
    }
    const size_t bytes = clip.samples.size() * sizeof(int16_t);
    // SDL converts in place and needs room for the largest intermediate form.
    std::vector<Uint8> pcm(bytes * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(pcm.data(), clip.samples.data(), bytes);
    if (!cvt.needed) {
        pcm.resize(bytes);
        return pcm;
    }
    cvt.buf = pcm.data();
    cvt.len = int(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
        throw std::runtime_error("sound '" + clip.name + "': conversion failed (" + SDL_GetError() + ")");
    }
    pcm.resize(size_t(cvt.len_cvt));
    return pcm;
}

} // namespace starhop::audio
