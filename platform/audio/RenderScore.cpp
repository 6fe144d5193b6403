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

template <typename Sample> std::vector<Sample> repeated(const std::vector<Sample>& once, int times) {
    std::vector<Sample> all;
    all.reserve(once.size() * size_t(times));
    for (int r = 0; r < times; ++r) all.insert(all.end(), once.begin(), once.end());
    return all;
}

void renderNote(const Note& note, size_t count, int sampleRate, std::minstd_rand& noise, std::vector<double>& out) {
    if (note.wave == Wave::Rest) {
        out.insert(out.end(), count, 0.0);
        return;
    }
    // Glides move evenly in pitch (a constant number of semitones per second), as the ear expects.
    const double logGlide = std::log(note.toFreq / note.freq);
    const Fades fades = fadesFor(note, count, sampleRate);
    double phase = 0.0;
    double noiseHeld = noiseLevel(noise);
    for (size_t i = 0; i < count; ++i) {
        out.push_back(note.volume * envelope(fades, i, count) * waveAt(note, phase, noiseHeld));
        // A steady note (nearly every note of a song) skips the exponential: minutes of music render
        // when the first scene loads.
        const double freq = logGlide == 0.0 ? note.freq : note.freq * std::exp(logGlide * double(i) / double(count));
        phase += freq / sampleRate;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            noiseHeld = noiseLevel(noise);
        }
    }
}

std::vector<double> renderVoice(const Voice& voice, int sampleRate) {
    std::minstd_rand noise(kNoiseSeed);
    double voiceSeconds = 0.0;
    for (const Note& note : voice.notes) voiceSeconds += note.seconds;
    std::vector<double> once;
    // Songs run to millions of samples; growing the buffer note by note costs more than the synthesis.
    once.reserve(size_t(std::lround(voiceSeconds * sampleRate)) + voice.notes.size());
    // Each note ends where the running time says, not after its own rounded length, so voices of
    // many short notes stay on the beat with voices of few long ones for a whole song.
    double endSeconds = 0.0;
    for (const Note& note : voice.notes) {
        endSeconds += note.seconds;
        const size_t end = size_t(std::lround(endSeconds * sampleRate));
        const size_t count = std::max<size_t>(1, end > once.size() ? end - once.size() : 0);
        renderNote(note, count, sampleRate, noise, once);
    }
    return repeated(once, voice.repeat);
}

int16_t toSample(double level) {
    constexpr double kFullScale = 32767.0;
    return int16_t(std::lround(std::clamp(level, -1.0, 1.0) * kFullScale));
}

} // namespace

std::vector<int16_t> renderScore(const Score& score, int sampleRate) {
    std::vector<double> mix;
    for (const Voice& voice : score.voices) {
        const std::vector<double> samples = renderVoice(voice, sampleRate);
        if (samples.size() > mix.size()) mix.resize(samples.size(), 0.0);
        for (size_t i = 0; i < samples.size(); ++i) mix[i] += voice.volume * samples[i];
    }
    std::vector<int16_t> once(mix.size());
    std::transform(mix.begin(), mix.end(), once.begin(),
                   [&](double level) { return toSample(score.volume * level); });
    return repeated(once, score.repeat);
}

} // namespace starhop::audio
