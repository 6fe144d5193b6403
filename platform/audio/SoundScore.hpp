#pragma once
// The parsed form of a sound's text: voices of notes, checked and ready to render. Internal to the
// audio module; the rest of the game sees only synthesize().
#include <cstdint>
#include <string>
#include <vector>

namespace starhop::audio {

enum class Wave { Square, Triangle, Sine, Saw, Noise, Rest };

struct Note {
    Wave wave = Wave::Rest;
    double freq = 0.0;   // Hz at the start; for noise, how often the random level changes
    double toFreq = 0.0; // Hz at the end (equal to freq when the pitch stays)
    double seconds = 0.0;
    double attack = 0.0;  // seconds of fade-in
    double release = 0.0; // seconds of fade-out at the end of the note
    double duty = 0.5;    // share of each square period spent high
    double volume = 1.0;
};

struct Voice {
    std::vector<Note> notes;
    int repeat = 1;
    double volume = 1.0;
};

struct Score {
    std::vector<Voice> voices; // mixed together, all starting at once
    int repeat = 1;            // the whole mix played this many times in a row
    double volume = 1.0;
};

// Throws std::runtime_error("sound 'NAME': ...") for anything malformed.
Score parseScore(const std::string& name, const std::string& jsonText);

// Mono 16-bit samples; the same score always gives the same samples.
std::vector<int16_t> renderScore(const Score& score, int sampleRate);

} // namespace starhop::audio
