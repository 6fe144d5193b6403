// Renders one of the game's sound files to a WAV file, and prints how loud it is second by second,
// so a sound can be listened to and levelled without starting the game:
//     build/render_sound assets/sounds/music_group1.json music.wav
#include "platform/audio/AudioDevice.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

void writeLittle(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xFF));
}

void writeWav(const std::string& path, const starhop::audio::SoundClip& clip) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    const uint32_t dataBytes = uint32_t(clip.samples.size() * sizeof(int16_t));
    out.write("RIFF", 4);
    writeLittle(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    writeLittle(out, 16, 4); // format block size
    writeLittle(out, 1, 2);  // PCM
    writeLittle(out, 1, 2);  // mono
    writeLittle(out, uint32_t(clip.sampleRate), 4);
    writeLittle(out, uint32_t(clip.sampleRate * 2), 4); // bytes per second
    writeLittle(out, 2, 2);                             // bytes per frame
    writeLittle(out, 16, 2);                            // bits per sample
    out.write("data", 4);
    writeLittle(out, dataBytes, 4);
    for (int16_t s : clip.samples)
        writeLittle(out, uint16_t(s), 2);
}

// RMS and peak as shares of full scale, for each whole second and for the whole sound.
void printLevels(const starhop::audio::SoundClip& clip) {
    const size_t perSecond = size_t(clip.sampleRate);
    double totalSquares = 0.0;
    int totalPeak = 0;
    for (size_t from = 0; from < clip.samples.size(); from += perSecond) {
        const size_t to = std::min(clip.samples.size(), from + perSecond);
        double squares = 0.0;
        int peak = 0;
        for (size_t i = from; i < to; ++i) {
            squares += double(clip.samples[i]) * clip.samples[i];
            peak = std::max(peak, std::abs(int(clip.samples[i])));
        }
        totalSquares += squares;
        totalPeak = std::max(totalPeak, peak);
        std::printf("%6.1f s  rms %.3f  peak %.3f\n", double(from) / perSecond,
                    std::sqrt(squares / double(to - from)) / 32767.0, peak / 32767.0);
    }
    std::printf("length %.3f s  rms %.3f  peak %.3f\n", clip.seconds(),
                std::sqrt(totalSquares / double(std::max<size_t>(1, clip.samples.size()))) / 32767.0,
                totalPeak / 32767.0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: render_sound SOUND.json [OUT.wav]\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::ostringstream text;
        text << in.rdbuf();
        const auto clip =
            starhop::audio::synthesize(std::filesystem::path(argv[1]).stem().string(), text.str());
        printLevels(clip);
        if (argc == 3) writeWav(argv[2], clip);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "render_sound: %s\n", e.what());
        return 1;
    }
    return 0;
}
