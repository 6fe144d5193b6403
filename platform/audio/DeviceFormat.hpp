#pragma once
// Clips are synthesised as mono 16-bit at 44100 Hz, but the mixer may have been given another rate
// or channel count by the sound system; Mix_QuickLoad_RAW plays bytes only in the mixer's own format.
#include "platform/audio/AudioDevice.hpp"

#include <SDL.h>

#include <vector>

namespace starhop::audio {

// The clip's samples as bytes in the given output format (SDL audio format, channels, rate).
// Throws std::runtime_error when SDL cannot convert between the two formats.
std::vector<Uint8> toDeviceFormat(const SoundClip& clip, int deviceRate, Uint16 deviceFormat,
                                  int deviceChannels);

} // namespace starhop::audio
