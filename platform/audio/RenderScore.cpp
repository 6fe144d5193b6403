// Turns a Score into samples: each voice plays its notes one after another, the voices are mixed,
// and repeats copy the rendered block so a loop is the same every time round.
#include "platform/audio/SoundScore.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace starhop::audio {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Fixed so noise sounds (and tests of them) come out the same on every run and every machine;
// std::minstd_rand's sequence is fixed by the standard, unlike the distributions.
constexpr std::minstd_rand::result_type kNoiseSeed = 20240611;

// A random level in -1..1 from the generator's raw output, portable across standard libraries.
double noiseLevel(std::minstd_rand& noise) {
    const double span = double(std::minstd_rand::max() - std::minstd_rand::min());
    return 2.0 * double(noise() - std::minstd_rand::min()) / span - 1.0;
}

double waveAt(const Note& note, double phase, double noiseHeld) {
    switch (note.wave) {
    case Wave::Square:
        return phase < note.duty ? 1.0 : -1.0;
    // Triangle and saw are shifted to start at zero like the sine, so a note without an attack
    // does not begin with a click.
    case Wave::Triangle:
        return 1.0 - 4.0 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Saw:
        return 2.0 * std::fmod(phase + 0.5, 1.0) - 1.0;
    case Wave::Noise:
        return noiseHeld;
    case Wave::Rest:
        break;
    }
    return 0.0;
}

// Fade lengths in samples.
struct Fades {
    double attack;
    double release;
};

// When the fades are longer than the note they shrink in proportion, so a short note keeps the
// shape its author gave it.
Fades fadesFor(const Note& note, size_t count, int sampleRate) {
    Fades fades{note.attack * sampleRate, note.release * sampleRate};
    const double total = fades.attack + fades.release;
    if (total > double(count)) {
        fades.attack *= double(count) / total;
        fades.release *= double(count) / total;
    }
    return fades;
}

// Linear fade in from silence and out to silence on the note's last sample.
double envelope(const Fades& fades, size_t i, size_t count) {
    const double rise = fades.attack > 0.0 ? double(i) / fades.attack : 1.0;
    const double fall = fades.release > 0.0 ? double(count - 1 - i) / fades.release : 1.0;
    return std::min({1.0, rise, fall});
}

// Hands the note's samples to put, one at a time.
template <typename Sink>
void renderNote(const Note& note, size_t count, int sampleRate, std::minstd_rand& noise, Sink& put) {
    if (note.wave == Wave::Rest) {
        for (size_t i = 0; i < count; ++i)
            put(0.0);
        return;
    }
    // Glides move evenly in pitch (a constant number of semitones per second), as the ear expects.
    const double logGlide = std::log(note.toFreq / note.freq);
    const Fades fades = fadesFor(note, count, sampleRate);
    double phase = 0.0;
    double noiseHeld = noiseLevel(noise);
    for (size_t i = 0; i < count; ++i) {
        put(note.volume * envelope(fades, i, count) * waveAt(note, phase, noiseHeld));
        // A steady note (nearly every note of a song) skips the exponential: minutes of music render
        // when the first scene loads.
        const double freq =
            logGlide == 0.0 ? note.freq : note.freq * std::exp(logGlide * double(i) / double(count));
        phase += freq / sampleRate;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            noiseHeld = noiseLevel(noise);
        }
    }
}

// Each note ends where the running time says, not after its own rounded length, so voices of many
// short notes stay on the beat with voices of few long ones for a whole song. Calls each(note, count)
// for every note and gives the voice's length in samples, one time round.
template <typename EachNote> size_t walkVoice(const Voice& voice, int sampleRate, EachNote&& each) {
    size_t produced = 0;
    double endSeconds = 0.0;
    for (const Note& note : voice.notes) {
        endSeconds += note.seconds;
        const size_t end = size_t(std::lround(endSeconds * sampleRate));
        const size_t count = std::max<size_t>(1, end > produced ? end - produced : 0);
        each(note, count);
        produced += count;
    }
    return produced;
}

size_t voiceLength(const Voice& voice, int sampleRate) {
    return walkVoice(voice, sampleRate, [](const Note&, size_t) {});
}

// Renders one time round of a voice into put.
template <typename Sink> void renderVoice(const Voice& voice, int sampleRate, Sink put) {
    std::minstd_rand noise(kNoiseSeed);
    walkVoice(voice, sampleRate,
              [&](const Note& note, size_t count) { renderNote(note, count, sampleRate, noise, put); });
}

int16_t toSample(double level) {
    constexpr double kFullScale = 32767.0;
    return int16_t(std::lround(std::clamp(level, -1.0, 1.0) * kFullScale));
}

} // namespace

std::vector<int16_t> renderScore(const Score& score, int sampleRate) {
    // Songs run to millions of samples, so nothing is held twice: a voice that plays once is mixed
    // straight in as it is rendered, one that repeats keeps its one time round and is read round
    // again, and the song's own repeats are copies of its first time round in the result.
    std::vector<size_t> rounds; // each voice's length, one time round
    size_t length = 0;
    for (const Voice& voice : score.voices) {
        rounds.push_back(voiceLength(voice, sampleRate));
        length = std::max(length, rounds.back() * size_t(std::max(voice.repeat, 0)));
    }
    std::vector<double> mix(length, 0.0);
    for (size_t v = 0; v < score.voices.size(); ++v) {
        const Voice& voice = score.voices[v];
        if (voice.repeat <= 0) continue;
        if (voice.repeat == 1) {
            size_t at = 0;
            renderVoice(voice, sampleRate, [&](double level) { mix[at++] += voice.volume * level; });
            continue;
        }
        std::vector<double> once;
        once.reserve(rounds[v]);
        renderVoice(voice, sampleRate, [&](double level) { once.push_back(level); });
        for (size_t i = 0; i < once.size() * size_t(voice.repeat); ++i)
            mix[i] += voice.volume * once[i % once.size()];
    }
    const size_t times = size_t(std::max(score.repeat, 0));
    std::vector<int16_t> all(length * times);
    if (all.empty()) return all;
    for (size_t i = 0; i < length; ++i)
        all[i] = toSample(score.volume * mix[i]);
    for (size_t r = 1; r < times; ++r)
        std::copy_n(all.begin(), length, all.begin() + r * length);
    return all;
}

} // namespace starhop::audio
