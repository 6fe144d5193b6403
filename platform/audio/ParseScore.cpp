// Reads a sound's JSON text into a Score, rejecting anything a sound designer could have mistyped:
// unknown fields and waves, numbers out of range, missing notes. Every message names the sound and
// where in it the problem is, because the file is hand-written. Music is written in beats and note
// names ("E5 0.5") with repeated groups, and the parser turns it into plain notes in seconds and Hz.
#include "platform/audio/SoundScore.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

namespace starhop::audio {
namespace {

using nlohmann::json;

// The range people hear; beyond it a typo (Hz for kHz) is far more likely than intent.
constexpr double kMinFreq = 20.0;
constexpr double kMaxFreq = 20000.0;
// Bounds that catch typos like "seconds": 120 before they allocate minutes of samples.
constexpr double kMaxNoteSeconds = 20.0;
// A music loop runs a minute or two; five minutes of samples is already 26 MB.
constexpr double kMaxSoundSeconds = 300.0;
constexpr int kMaxRepeat = 64;
constexpr double kMinTempo = 20.0;
constexpr double kMaxTempo = 400.0;
// Groups inside groups deeper than this are a pasting accident, not a song.
constexpr int kMaxGroupDepth = 4;
// Note names run from C0 (16 Hz, below hearing) to B9; the frequency range check does the rest.
constexpr int kSemitonesPerOctave = 12;
constexpr int kMidiA4 = 69;
constexpr double kHzA4 = 440.0;

class ScoreParser {
public:
    explicit ScoreParser(const std::string& name) : name_(name) {}

    Score parse(const std::string& jsonText) {
        json root;
        try {
            root = json::parse(jsonText);
        } catch (const json::parse_error& e) {
            fail("", "not valid JSON (at byte " + std::to_string(e.byte) + ")");
        }
        if (!root.is_object()) fail("", "the top level must be an object");
        rejectUnknownFields(root, {"volume", "repeat", "tempo", "notes", "voices"}, "");

        Score score;
        score.volume = number(root, "volume", 1.0, "", 0.0, 1.0);
        tempo_ = number(root, "tempo", 0.0, "", kMinTempo, kMaxTempo);
        score.repeat = repeatCount(root, "");
        const bool hasNotes = root.contains("notes");
        const bool hasVoices = root.contains("voices");
        if (hasNotes && hasVoices) fail("", "has both \"notes\" and \"voices\"; use one");
        if (!hasNotes && !hasVoices) fail("", "missing \"notes\" (or \"voices\")");
        if (hasNotes) {
            Voice voice;
            voice.notes = notes(root["notes"], "", json::object());
            score.voices.push_back(std::move(voice));
        } else {
            score.voices = voices(root["voices"]);
        }
        checkLength(score);
        return score;
    }

private:
    [[noreturn]] void fail(const std::string& where, const std::string& problem) const {
        throw std::runtime_error("sound '" + name_ + "': " + where + problem);
    }

    void rejectUnknownFields(const json& object, std::initializer_list<const char*> known,
                             const std::string& where) const {
        for (const auto& field : object.items()) {
            const bool isKnown = std::any_of(known.begin(), known.end(),
                                             [&](const char* k) { return field.key() == k; });
            if (!isKnown) fail(where, "unknown field \"" + field.key() + "\"");
        }
    }

    double number(const json& object, const char* key, double fallback, const std::string& where,
                  double low, double high) const {
        if (!object.contains(key)) return fallback;
        return requiredNumber(object, key, where, low, high);
    }

    double requiredNumber(const json& object, const char* key, const std::string& where, double low,
                          double high) const {
        const double x = anyNumber(object, key, where);
        if (x < low || x > high) {
            fail(where, quoted(key) + " is " + json(x).dump() + ", outside " + json(low).dump() + ".." +
                            json(high).dump());
        }
        return x;
    }

    double anyNumber(const json& object, const char* key, const std::string& where) const {
        if (!object.contains(key)) fail(where, "missing " + quoted(key));
        const json& value = object[key];
        if (!value.is_number()) fail(where, quoted(key) + " must be a number");
        return value.get<double>();
    }

    double seconds(const json& object, const char* key, const std::string& where) const {
        const double s = anyNumber(object, key, where);
        if (s <= 0.0) fail(where, quoted(key) + " must be positive, not " + json(s).dump());
        if (s > kMaxNoteSeconds) {
            fail(where, quoted(key) + " is " + json(s).dump() + ", longer than " + json(kMaxNoteSeconds).dump());
        }
        return s;
    }

    static std::string quoted(const char* key) { return std::string("\"") + key + "\""; }

    int repeatCount(const json& object, const std::string& where) const {
        if (!object.contains("repeat")) return 1;
        const json& value = object["repeat"];
        if (!value.is_number_integer()) fail(where, "\"repeat\" must be a whole number");
        const auto count = value.get<long long>();
        if (count < 1 || count > kMaxRepeat) {
            fail(where, "\"repeat\" is " + std::to_string(count) + ", outside 1.." + std::to_string(kMaxRepeat));
        }
        return int(count);
    }

    std::vector<Voice> voices(const json& list) const {
        if (!list.is_array() || list.empty()) fail("", "\"voices\" must be a non-empty list");
        std::vector<Voice> result;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string where = "voice " + std::to_string(i + 1) + ": ";
            const json& item = list[i];
            if (!item.is_object()) fail(where, "must be an object");
            rejectUnknownFields(item, {"volume", "repeat", "notes", "wave", "duty", "attack", "release"}, where);
            if (!item.contains("notes")) fail(where, "missing \"notes\"");
            Voice voice;
            voice.volume = number(item, "volume", 1.0, where, 0.0, 1.0);
            voice.repeat = repeatCount(item, where);
            voice.notes = notes(item["notes"], "voice " + std::to_string(i + 1), noteDefaults(item));
            result.push_back(std::move(voice));
        }
        return result;
    }

    // What a voice says once for all its notes: the wave and the shape of each note.
    static json noteDefaults(const json& voice) {
        json defaults = json::object();
        for (const char* key : {"wave", "duty", "attack", "release"})
            if (voice.contains(key)) defaults[key] = voice[key];
        return defaults;
    }

    // voiceLabel is empty for a sound written with top-level "notes".
    std::vector<Note> notes(const json& list, const std::string& voiceLabel, const json& defaults) const {
        if (!list.is_array() || list.empty()) {
            fail(voiceLabel.empty() ? "" : voiceLabel + ": ", "\"notes\" must be a non-empty list");
        }
        const std::string notePrefix = voiceLabel.empty() ? "note " : voiceLabel + ", note ";
        std::vector<Note> result;
        appendNotes(list, notePrefix, defaults, 0, result);
        return result;
    }

    // Groups ({"repeat": 4, "notes": [...]}) are written once and unrolled here; a note inside one
    // is named by its path ("note 3.2" is the second note of the third entry).
    void appendNotes(const json& list, const std::string& prefix, const json& defaults, int depth,
                     std::vector<Note>& out) const {
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string label = prefix + std::to_string(i + 1);
            const json& item = list[i];
            if (item.is_object() && item.contains("notes")) {
                const std::string where = label + ": ";
                if (depth >= kMaxGroupDepth) fail(where, "groups nested deeper than " + std::to_string(kMaxGroupDepth));
                rejectUnknownFields(item, {"repeat", "notes"}, where);
                const json& inner = item["notes"];
                if (!inner.is_array() || inner.empty()) fail(where, "\"notes\" must be a non-empty list");
                std::vector<Note> group;
                appendNotes(inner, label + ".", defaults, depth + 1, group);
                const int times = repeatCount(item, where);
                for (int r = 0; r < times; ++r) out.insert(out.end(), group.begin(), group.end());
                continue;
            }
            out.push_back(note(item, defaults, label + ": "));
        }
    }

    Note note(const json& item, const json& defaults, const std::string& where) const {
        if (item.is_string()) return shortNote(item.get<std::string>(), defaults, where);
        if (!item.is_object()) fail(where, "must be an object");
        if (item.contains("rest")) return plainNote(item, where);
        json merged = item;
        for (const auto& field : defaults.items()) {
            if (merged.contains(field.key())) continue;
            const bool squareOnly = field.key() == "duty";
            if (squareOnly && merged.contains("wave") && merged["wave"] != "square") continue;
            merged[field.key()] = field.value();
        }
        return plainNote(merged, where);
    }

    // "E5 0.5" is E in octave 5 for half a beat; "rest 2" is two beats of silence.
    Note shortNote(const std::string& text, const json& defaults, const std::string& where) const {
        std::istringstream words(text);
        std::string pitch, length, extra;
        words >> pitch >> length;
        if (pitch.empty() || length.empty() || (words >> extra)) {
            fail(where, "\"" + text + "\" is not \"NOTE BEATS\" (like \"E5 0.5\" or \"rest 1\")");
        }
        json item = json::object();
        char* end = nullptr;
        const double beats = std::strtod(length.c_str(), &end);
        if (end == length.c_str() || *end != '\0') fail(where, "\"" + length + "\" is not a number of beats");
        if (pitch == "rest") {
            Note rest;
            rest.wave = Wave::Rest;
            rest.seconds = beatSeconds(beats, where);
            return rest;
        }
        item["note"] = pitch;
        item["beats"] = beats;
        return note(item, defaults, where);
    }

    double beatSeconds(double beats, const std::string& where) const {
        if (tempo_ <= 0.0) fail(where, "beats need the sound's \"tempo\"");
        const double secs = beats * 60.0 / tempo_;
        if (secs <= 0.0) fail(where, "\"beats\" must be positive, not " + json(beats).dump());
        if (secs > kMaxNoteSeconds) fail(where, "lasts " + json(secs).dump() + " s, longer than " + json(kMaxNoteSeconds).dump());
        return secs;
    }

    // Scientific pitch names: a letter, an optional # or b, the octave (A4 is 440 Hz).
    double noteFrequency(const json& value, const std::string& where) const {
        if (!value.is_string()) fail(where, "\"note\" must be a name like \"C#4\"");
        const std::string name = value.get<std::string>();
        static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
        size_t at = 0;
        if (name.empty() || name[0] < 'A' || name[0] > 'G') fail(where, "unknown note \"" + name + "\"");
        int semitone = kSemitoneOfLetter[name[at++] - 'A'];
        if (at < name.size() && (name[at] == '#' || name[at] == 'b')) semitone += name[at++] == '#' ? 1 : -1;
        if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') fail(where, "unknown note \"" + name + "\"");
        const int octave = name[at] - '0';
        const int midi = (octave + 1) * kSemitonesPerOctave + semitone;
        return kHzA4 * std::pow(2.0, double(midi - kMidiA4) / kSemitonesPerOctave);
    }

    // A note written out in full, with the voice's defaults already filled in.
    Note plainNote(const json& item, const std::string& where) const {
        Note n;
        if (item.contains("rest")) {
            if (item.size() != 1) fail(where, "a rest has only \"rest\" (its seconds)");
            n.wave = Wave::Rest;
            n.seconds = seconds(item, "rest", where);
            return n;
        }
        rejectUnknownFields(item, {"wave", "freq", "note", "toFreq", "seconds", "beats", "attack", "release", "duty",
                                   "volume"},
                            where);
        n.wave = wave(item, where);
        if (item.contains("note") && item.contains("freq")) fail(where, "has both \"note\" and \"freq\"; use one");
        n.freq = item.contains("note") ? noteFrequency(item["note"], where)
                                       : requiredNumber(item, "freq", where, kMinFreq, kMaxFreq);
        if (n.freq < kMinFreq || n.freq > kMaxFreq) fail(where, "\"note\" is outside 20..20000 Hz");
        n.toFreq = number(item, "toFreq", n.freq, where, kMinFreq, kMaxFreq);
        if (item.contains("beats") && item.contains("seconds")) fail(where, "has both \"beats\" and \"seconds\"; use one");
        n.seconds = item.contains("beats") ? beatSeconds(anyNumber(item, "beats", where), where)
                                           : seconds(item, "seconds", where);
        n.attack = number(item, "attack", kDefaultAttack, where, 0.0, kMaxNoteSeconds);
        n.release = number(item, "release", kDefaultRelease, where, 0.0, kMaxNoteSeconds);
        n.volume = number(item, "volume", 1.0, where, 0.0, 1.0);
        if (item.contains("duty") && n.wave != Wave::Square) fail(where, "\"duty\" only applies to square");
        n.duty = number(item, "duty", 0.5, where, kMinDuty, 1.0 - kMinDuty);
        return n;
    }

    Wave wave(const json& item, const std::string& where) const {
        if (!item.contains("wave")) fail(where, "missing \"wave\" (or \"rest\")");
        const json& value = item["wave"];
        if (!value.is_string()) fail(where, "\"wave\" must be a string");
        const std::string text = value.get<std::string>();
        if (text == "square") return Wave::Square;
        if (text == "triangle") return Wave::Triangle;
        if (text == "sine") return Wave::Sine;
        if (text == "saw") return Wave::Saw;
        if (text == "noise") return Wave::Noise;
        fail(where, "unknown wave \"" + text + "\" (square, triangle, sine, saw or noise)");
    }

    void checkLength(const Score& score) const {
        double longestVoice = 0.0;
        for (const Voice& voice : score.voices) {
            double total = 0.0;
            for (const Note& n : voice.notes) total += n.seconds;
            longestVoice = std::max(longestVoice, total * voice.repeat);
        }
        const double length = longestVoice * score.repeat;
        if (length > kMaxSoundSeconds) {
            fail("", "lasts " + json(length).dump() + " s, longer than " + json(kMaxSoundSeconds).dump() + " s");
        }
    }

    // Short default fades so a note written without them starts and stops without a click.
    static constexpr double kDefaultAttack = 0.005;
    static constexpr double kDefaultRelease = 0.02;
    // A thinner pulse is inaudible as a tone at game volumes.
    static constexpr double kMinDuty = 0.05;

    const std::string name_;
    double tempo_ = 0.0; // beats per minute; 0 when the sound is written in seconds only
};

} // namespace

Score parseScore(const std::string& name, const std::string& jsonText) { return ScoreParser(name).parse(jsonText); }

} // namespace starhop::audio
