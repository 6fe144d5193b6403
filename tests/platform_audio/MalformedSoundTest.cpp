// Hand-written sound files get typos; each kind is refused with a message naming the sound and the fault.
#include "platform/audio/AudioDevice.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace starhop::audio {
namespace {

// Gives synthesize one faulty sound text per table row and checks that it throws a
// std::runtime_error whose message holds both the sound's name and the row's fragment. The table
// at the end of the parameterised part feeds the rows to a single test body, so a new kind of
// fault needs only a new row. The last test stands outside the table, because it varies the sample
// rate rather than the text.
struct MalformedCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* label;
    const char* text;
    const char* problem; // must appear in the message
};

class MalformedSound : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedSound, ThrowsNamingTheSoundAndTheProblem) {
    try {
        synthesize("oops", GetParam().text);
        // Reached only when synthesize returns normally, so a text that is wrongly accepted fails
        // here and is printed. An exception of another type passes by the handler below, and
        // GoogleTest reports it as a failure.
        FAIL() << "accepted: " << GetParam().text;
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("sound 'oops'"), std::string::npos) << message;
        // The fragment may stand anywhere in the message but must match to the letter, so
        // rewording a message in the synthesiser can break rows here.
        EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    }
}

// Positions in the messages count from one, as written in the text: in BadNoteInGroup "C4 1" is
// note 1, the group is note 2 and "Q4 1" is second inside it, giving 2.2 whatever the repeat.
// TooLong has one 10 s rest, but 40 repeats make 400 s, over the 300 s limit, so the limit applies
// to the repeated length. The note with wave "buzz" also lacks a pitch and a length, yet the wave
// must be what is reported, so the order of checks matters there.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSound,
    testing::Values(
        MalformedCase{"NotJson", R"({"notes": [)", "not valid JSON"},
        MalformedCase{"TopLevelList", R"([1, 2])", "top level must be an object"},
        MalformedCase{"MissingNotes", R"({"volume": 0.5})", "missing \"notes\""},
        MalformedCase{"EmptyNotes", R"({"notes": []})", "non-empty list"},
        MalformedCase{"NotesAndVoices",
                      R"({"notes": [{"rest": 1}], "voices": [{"notes": [{"rest": 1}]}]})", "both"},
        MalformedCase{"UnknownWave", R"({"notes": [{"wave": "sqare", "freq": 440, "seconds": 0.1}]})",
                      "note 1: unknown wave \"sqare\""},
        MalformedCase{"MissingWave", R"({"notes": [{"freq": 440, "seconds": 0.1}]})", "missing \"wave\""},
        MalformedCase{"NegativeSeconds",
                      R"({"notes": [{"rest": 0.1}, {"wave": "sine", "freq": 440, "seconds": -0.2}]})",
                      "note 2: \"seconds\" must be positive"},
        MalformedCase{"ZeroRest", R"({"notes": [{"rest": 0}]})", "\"rest\" must be positive"},
        MalformedCase{"FreqTooLow", R"({"notes": [{"wave": "sine", "freq": 10, "seconds": 0.1}]})",
                      "\"freq\" is 10.0, outside 20.0..20000.0"},
        MalformedCase{"FreqTooHigh", R"({"notes": [{"wave": "sine", "freq": 25000, "seconds": 0.1}]})",
                      "\"freq\" is 25000.0"},
        MalformedCase{"GlideTooHigh",
                      R"({"notes": [{"wave": "sine", "freq": 440, "toFreq": 30000, "seconds": 0.1}]})",
                      "\"toFreq\" is 30000.0"},
        MalformedCase{"FreqNotANumber", R"({"notes": [{"wave": "sine", "freq": "A4", "seconds": 0.1}]})",
                      "\"freq\" must be a number"},
        MalformedCase{"UnknownField",
                      R"({"notes": [{"wave": "sine", "frq": 440, "freq": 440, "seconds": 0.1}]})",
                      "unknown field \"frq\""},
        MalformedCase{"DutyOnSine",
                      R"({"notes": [{"wave": "sine", "freq": 440, "seconds": 0.1, "duty": 0.3}]})",
                      "\"duty\" only applies to square"},
        MalformedCase{"RestWithWave", R"({"notes": [{"rest": 0.1, "wave": "sine"}]})", "a rest has only"},
        MalformedCase{"VolumeTooLoud", R"({"volume": 2, "notes": [{"rest": 0.1}]})", "\"volume\" is 2.0"},
        MalformedCase{"RepeatNotWhole", R"({"repeat": 1.5, "notes": [{"rest": 0.1}]})", "whole number"},
        MalformedCase{"TooLong", R"({"repeat": 40, "notes": [{"rest": 10}]})", "longer than 300.0 s"},
        MalformedCase{"BeatsWithoutTempo", R"({"voices": [{"wave": "sine", "notes": ["C4 1"]}]})", "voice 1, note 1: beats need the sound's \"tempo\""},
        MalformedCase{"UnknownNoteName", R"({"tempo": 120, "notes": [{"wave": "sine", "note": "H4", "beats": 1}]})",
                      "unknown note \"H4\""},
        MalformedCase{"NoteWithoutOctave", R"({"tempo": 120, "voices": [{"wave": "sine", "notes": ["C# 1"]}]})",
                      "voice 1, note 1: unknown note \"C#\""},
        MalformedCase{"ShortNoteWithoutBeats", R"({"tempo": 120, "voices": [{"wave": "sine", "notes": ["C4"]}]})",
                      "is not \"NOTE BEATS\""},
        MalformedCase{"ShortNoteBeatsNotANumber",
                      R"({"tempo": 120, "voices": [{"wave": "sine", "notes": ["C4 one"]}]})",
                      "\"one\" is not a number of beats"},
        MalformedCase{"ShortNoteWithoutWave", R"({"tempo": 120, "notes": ["C4 1"]})", "missing \"wave\""},
        MalformedCase{"NoteAndFreq",
                      R"({"tempo": 120, "notes": [{"wave": "sine", "note": "A4", "freq": 440, "beats": 1}]})",
                      "both \"note\" and \"freq\""},
        MalformedCase{"TempoTooFast", R"({"tempo": 1000, "notes": [{"rest": 1}]})", "\"tempo\" is 1000.0"},
        MalformedCase{"BadNoteInGroup",
                      R"({"tempo": 120, "voices": [{"wave": "sine", "notes": ["C4 1", {"repeat": 2, "notes": ["D4 1", "Q4 1"]}]}]})",
                      "voice 1, note 2.2: unknown note \"Q4\""},
        MalformedCase{"GroupWithUnknownField",
                      R"({"tempo": 120, "voices": [{"wave": "sine", "notes": [{"times": 2, "notes": ["D4 1"]}]}]})",
                      "note 1: unknown field \"times\""},
        MalformedCase{"BadNoteInVoice",
                      R"({"voices": [{"notes": [{"rest": 0.1}]}, {"notes": [{"rest": 0.1}, {"wave": "buzz"}]}]})",
                      "voice 2, note 2: unknown wave \"buzz\""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Synthesize, RefusesASampleRateNoDeviceUses) {
    // The text is a plain rest with nothing wrong in it, so the zero rate in the last argument has
    // to cause the throw. Only the exception's type is checked here, not its message.
    EXPECT_THROW(synthesize("beep", R"({"notes": [{"rest": 0.1}]})", 0), std::runtime_error);
}

} // namespace
} // namespace starhop::audio
