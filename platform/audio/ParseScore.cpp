// Reads a sound's JSON text into a Score, rejecting anything a sound designer could have mistyped:
// unknown fields and waves, numbers out of range, missing notes. Every message names the sound and
// where in it the problem is, because the file is hand-written.
#include "platform/audio/SoundScore.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace starhop::audio {
namespace {

using nlohmann::json;

// The range people hear; beyond it a typo (Hz for kHz) is far more likely than intent.
constexpr double kMinFreq = 20.0;
constexpr double kMaxFreq = 20000.0;
// Bounds that catch typos like "seconds": 120 before they allocate minutes of samples.
constexpr double kMaxNoteSeconds = 20.0;
constexpr double kMaxSoundSeconds = 60.0;
constexpr int kMaxRepeat = 64;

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
        rejectUnknownFields(root, {"volume", "repeat", "notes", "voices"}, "");

        Score score;
        score.volume = number(root, "volume", 1.0, "", 0.0, 1.0);
        score.repeat = repeatCount(root, "");
        const bool hasNotes = root.contains("notes");
        const bool hasVoices = root.contains("voices");
        if (hasNotes && hasVoices) fail("", "has both \"notes\" and \"voices\"; use one");
        if (!hasNotes && !hasVoices) fail("", "missing \"notes\" (or \"voices\")");
        if (hasNotes) {
            Voice voice;
            voice.notes = notes(root["notes"], "");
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
            rejectUnknownFields(item, {"volume", "repeat", "notes"}, where);
            if (!item.contains("notes")) fail(where, "missing \"notes\"");
            Voice voice;
            voice.volume = number(item, "volume", 1.0, where, 0.0, 1.0);
            voice.repeat = repeatCount(item, where);
            voice.notes = notes(item["notes"], "voice " + std::to_string(i + 1));
            result.push_back(std::move(voice));
        }
        return result;
    }

    // voiceLabel is empty for a sound written with top-level "notes".
    std::vector<Note> notes(const json& list, const std::string& voiceLabel) const {
        if (!list.is_array() || list.empty()) {
            fail(voiceLabel.empty() ? "" : voiceLabel + ": ", "\"notes\" must be a non-empty list");
        }
        const std::string notePrefix = voiceLabel.empty() ? "note " : voiceLabel + ", note ";
        std::vector<Note> result;
        for (size_t i = 0; i < list.size(); ++i) {
            result.push_back(note(list[i], notePrefix + std::to_string(i + 1) + ": "));
        }
        return result;
    }

    Note note(const json& item, const std::string& where) const {
        if (!item.is_object()) fail(where, "must be an object");
        Note n;
        if (item.contains("rest")) {
            if (item.size() != 1) fail(where, "a rest has only \"rest\" (its seconds)");
            n.wave = Wave::Rest;
            n.seconds = seconds(item, "rest", where);
            return n;
        }
        rejectUnknownFields(item, {"wave", "freq", "toFreq", "seconds", "attack", "release", "duty", "volume"},
                            where);
        n.wave = wave(item, where);
        n.freq = requiredNumber(item, "freq", where, kMinFreq, kMaxFreq);
        n.toFreq = number(item, "toFreq", n.freq, where, kMinFreq, kMaxFreq);
        n.seconds = seconds(item, "seconds", where);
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
};

} // namespace

Score parseScore(const std::string& name, const std::string& jsonText) { return ScoreParser(name).parse(jsonText); }

} // namespace starhop::audio
