/*
 * Turns the JSON text of an animation file into an AnimationController, checking it on the way.
 * parseAnimationController reads the clips first and the states after them, since a state's clip
 * name is looked up among the clips already stored. clipFrom reads one clip through keysFrom and
 * childTracksFrom, which share the key format and take a reader function for the value type. A
 * failed check ends in refuse, which throws, so the caller gets a complete controller or none.
 */
#include "platform/core/anim/AnimationController.hpp"

#include "platform/core/SceneLimits.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace starhop {

using nlohmann::json;

namespace {
// The where text grows on the way down, from the file to a clip and an entry such as ".color", so
// the message tells where the problem is. As it never returns, code after a check can rely on what
// was checked.
[[noreturn]] void refuse(const std::string& where, const std::string& problem) {
    throw std::runtime_error(where + ": " + problem);
}

// A clip's numbers move objects and bodies, so they meet the limits of a scene's numbers.
float numberFrom(const json& n, const std::string& where) {
    if (!n.is_number()) refuse(where, "expected a number");
    const double value = n.get<double>();
    // Tested as a double, so the limit meets the number as written, before the cast to float
    // rounds it.
    if (!std::isfinite(value) || std::fabs(value) > scene_limits::kLargestNumber) {
        std::ostringstream shown;
        shown << value;
        refuse(where, "the number " + shown.str() + " is beyond what the game can simulate");
    }
    return float(value);
}

draw::Color colorFrom(const json& v, const std::string& where) {
    if (!v.is_string()) refuse(where, "a colour is a text \"#RRGGBB\" or \"#RRGGBBAA\"");
    std::string s = v.get<std::string>();
    // Seven characters are '#' and three pairs of hex digits, nine add a pair for alpha. "#ff8000"
    // gives 255, 128, 0 and, with no fourth pair, an opaque 255.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') refuse(where, "bad colour \"" + s + "\"");
    auto byte = [&](std::size_t i) {
        try {
            // std::stoi throws std::invalid_argument, which is not a std::runtime_error; the catch
            // turns it into the error type the header promises.
            return uint8_t(std::stoi(s.substr(i, 2), nullptr, 16));
        } catch (...) {
            refuse(where, "bad colour \"" + s + "\"");
        }
    };
    return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : uint8_t(255)};
}

Vec3 vecFrom(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) refuse(where, "expected [x, y] or [x, y, z]");
    for (auto& n : v)
        if (!n.is_number()) refuse(where, "expected numbers");
    // A missing z becomes 0, so [3, 4] reads as (3, 4, 0).
    return {numberFrom(v[0], where), numberFrom(v[1], where), v.size() == 3 ? numberFrom(v[2], where) : 0.0f};
}

template <class V, class Read>
std::vector<Key<V>> keysFrom(const json& v, const std::string& where, Read read) {
    // An empty array passes here and gives no keys, which the Animator treats like an absent
    // entry.
    if (!v.is_array()) refuse(where, "keys are an array of [time, value]");
    std::vector<Key<V>> keys;
    for (auto& k : v) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number()) refuse(where, "a key is [time, value]");
        keys.push_back({numberFrom(k[0], where), read(k[1], where)});
    }
    // The file may list keys in any order, but sampling and lastTime need them ascending. A stable
    // sort keeps keys of equal time in file order, which allows a jump: with [0, A], [1, B], [1,
    // C], [2, D] the value nears B just before 1 and starts from C at 1.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return keys;
}

// {"childName": [[time, value], ...], ...}; a track with no keys would have nothing to play.
template <class V, class Read>
std::vector<ChildTrack<V>> childTracksFrom(const json& clip, const char* entry, const std::string& where,
                                           Read read) {
    std::vector<ChildTrack<V>> tracks;
    if (!clip.contains(entry)) return tracks;
    const std::string at = where + "." + entry;
    if (!clip[entry].is_object()) refuse(where, std::string("\"") + entry + "\" maps child names to keys");
    for (auto& [child, keys] : clip[entry].items()) {
        tracks.push_back({child, keysFrom<V>(keys, at, read)});
        // Sampling reads the first key without asking whether there is one, so an empty child
        // track must not get past this point.
        if (tracks.back().keys.empty()) refuse(at, "child \"" + child + "\" has no keys");
    }
    return tracks;
}

// The last key is the latest only because keysFrom sorted them.
template <class V> float lastTime(const std::vector<Key<V>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

AnimationClip clipFrom(const json& v, const std::string& where) {
    // Entries outside this list are refused, so a misspelt one such as "colour" is reported
    // instead of being ignored. A new clip entry must be added here as well as read below.
    static const std::vector<std::string> known = {
        "sprites", "fps",       "loop",        "length",        "color",         "position",
        "scale",   "rotationZ", "childActive", "childPosition", "childRotationZ"};
    if (!v.is_object()) refuse(where, "a clip is an object");
    for (auto& [key, value] : v.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            refuse(where, "unknown clip entry \"" + key + "\"");
    AnimationClip clip;
    if (v.contains("sprites")) {
        if (!v["sprites"].is_array()) refuse(where, "\"sprites\" is an array of sprite names");
        for (auto& s : v["sprites"]) {
            if (!s.is_string()) refuse(where, "\"sprites\" is an array of sprite names");
            clip.sprites.push_back(s.get<std::string>());
        }
    }
    if (v.contains("fps")) {
        // The clip's length is found by dividing by fps, so zero can't be allowed.
        if (!v["fps"].is_number() || v["fps"].get<double>() <= 0.0) refuse(where, "\"fps\" must be above 0");
        clip.fps = numberFrom(v["fps"], where);
    }
    if (v.contains("loop")) {
        if (!v["loop"].is_boolean()) refuse(where, "\"loop\" is true or false");
        clip.loop = v["loop"].get<bool>();
    }
    auto readFloat = [](const json& n, const std::string& w) { return numberFrom(n, w); };
    auto readBool = [](const json& n, const std::string& w) {
        if (!n.is_boolean()) refuse(w, "expected true or false");
        return n.get<bool>();
    };
    if (v.contains("color")) clip.color = keysFrom<draw::Color>(v["color"], where + ".color", colorFrom);
    if (v.contains("position")) clip.position = keysFrom<Vec3>(v["position"], where + ".position", vecFrom);
    if (v.contains("scale")) clip.scale = keysFrom<Vec3>(v["scale"], where + ".scale", vecFrom);
    if (v.contains("rotationZ"))
        clip.rotationZ = keysFrom<float>(v["rotationZ"], where + ".rotationZ", readFloat);
    clip.childActive = childTracksFrom<bool>(v, "childActive", where, readBool);
    clip.childPosition = childTracksFrom<Vec3>(v, "childPosition", where, vecFrom);
    clip.childRotationZ = childTracksFrom<float>(v, "childRotationZ", where, readFloat);
    // The clip lasts until its latest key or the end of its last sprite, whichever comes later.
    // Four sprites at 8 fps take 0.5 seconds; a colour key at 0.8 stretches the clip to 0.8.
    float length = std::max({lastTime(clip.color), lastTime(clip.position), lastTime(clip.scale),
                             lastTime(clip.rotationZ), clip.sprites.size() / clip.fps});
    for (auto& track : clip.childActive)
        length = std::max(length, lastTime(track.keys));
    for (auto& track : clip.childPosition)
        length = std::max(length, lastTime(track.keys));
    for (auto& track : clip.childRotationZ)
        length = std::max(length, lastTime(track.keys));
    clip.length = length;
    // A written length replaces the derived one and may be longer or shorter. With the last key at
    // 0.5 and a length of 2, the last value holds for 1.5 seconds before a loop restarts; a length
    // of 0.3 would never reach that key.
    if (v.contains("length")) clip.length = readFloat(v["length"], where);
    return clip;
}
} // namespace

// Lists each flag once, in the order the states first name it; within one state the map gives them
// by name.
std::vector<std::string> AnimationController::flags() const {
    std::vector<std::string> out;
    for (auto& state : states)
        for (auto& [flag, value] : state.when)
            if (std::find(out.begin(), out.end(), flag) == out.end()) out.push_back(flag);
    return out;
}

AnimationController parseAnimationController(const std::string& name, const std::string& jsonText) {
    json data;
    try {
        data = json::parse(jsonText);
    } catch (const json::exception& e) {
        // json::exception is not a std::runtime_error either, and readValue for an
        // AnimationControllerRef catches only the latter.
        refuse(name, std::string("not valid JSON: ") + e.what());
    }
    // The order matters: operator[] on a non-const json object adds a null entry for a missing
    // key, so contains has to come first.
    if (!data.is_object() || !data.contains("states") || !data["states"].is_array())
        refuse(name, "an animation file holds \"states\" and \"clips\"");
    AnimationController controller;
    controller.name = name;
    if (data.contains("clips")) {
        if (!data["clips"].is_object()) refuse(name, "\"clips\" maps clip names to clips");
        for (auto& [clipName, clip] : data["clips"].items())
            controller.clips[clipName] = clipFrom(clip, name + ": clip \"" + clipName + "\"");
    }
    for (auto& s : data["states"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
            refuse(name, "each state needs a \"name\"");
        AnimationState state;
        state.name = s["name"].get<std::string>();
        std::string where = name + ": state \"" + state.name + "\"";
        // Without "when" the map stays empty and the state always holds, so states listed after it
        // are never chosen.
        if (s.contains("when")) {
            if (!s["when"].is_object()) refuse(where, "\"when\" maps flag names to true or false");
            for (auto& [flag, value] : s["when"].items()) {
                if (!value.is_boolean()) refuse(where, "flag \"" + flag + "\" must be true or false");
                state.when[flag] = value.get<bool>();
            }
        }
        if (s.contains("clip")) {
            if (!s["clip"].is_string()) refuse(where, "\"clip\" names a clip");
            state.clip = s["clip"].get<std::string>();
            // The Animator fetches the clip with at(), which would throw in the middle of a frame
            // if the name were unknown. A state without a "clip" entry keeps an empty name and
            // plays nothing.
            if (!controller.clips.count(state.clip)) refuse(where, "no clip named \"" + state.clip + "\"");
        }
        // File order is kept because it is the priority: the first state that holds wins.
        controller.states.push_back(std::move(state));
    }
    return controller;
}

} // namespace starhop
