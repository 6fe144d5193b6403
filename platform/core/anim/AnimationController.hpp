#pragma once
// An object's animation state machine as data (assets/animations/NAME.json): states chosen by the
// object's boolean flags, each playing a clip that keys sprites, colour, position, rotation, scale
// and, on its children by name, their active flag, local position and rotation over time.
//
//   {"states": [{"name": "Slide", "when": {"Slide": true}, "clip": "slide"}, {"name": "Idle", "clip": "idle"}],
//    "clips": {"slide": {"sprites": ["player_slide"], "fps": 8, "loop": true},
//              "fade": {"length": 0.5, "color": [[0, "#000000ff"], [0.5, "#00000000"]]}}}
//
// The first state whose conditions all hold plays; a state with no conditions always holds.
#include "platform/core/Math.hpp"
#include "platform/draw/DrawList.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace starhop {

template <class V> struct Key {
    float time;
    V value;
};

template <class V> struct ChildTrack {
    std::string child;
    std::vector<Key<V>> keys;
};
using ChildActiveTrack = ChildTrack<bool>;

struct AnimationClip {
    std::vector<std::string> sprites;
    float fps = 10.0f;
    bool loop = true;
    float length = 0.0f; // seconds; a looping clip restarts after it, a one-shot holds its last pose
    std::vector<Key<draw::Color>> color;
    std::vector<Key<Vec3>> position;
    std::vector<Key<Vec3>> scale;
    std::vector<Key<float>> rotationZ;
    std::vector<ChildActiveTrack> childActive;
    // One clip can move several parts of an object on paths of their own while the object, and
    // whatever else hangs from it, stays where it is.
    std::vector<ChildTrack<Vec3>> childPosition;
    std::vector<ChildTrack<float>> childRotationZ;
};

struct AnimationState {
    std::string name;
    std::map<std::string, bool> when;
    std::string clip;
};

struct AnimationController {
    std::string name;
    std::vector<AnimationState> states;
    std::map<std::string, AnimationClip> clips;
    // Every flag a condition names, so a script setting an unknown flag can be noticed in tests.
    std::vector<std::string> flags() const;
};

// Reads and checks a controller file; throws std::runtime_error naming the problem.
AnimationController parseAnimationController(const std::string& name, const std::string& jsonText);

} // namespace starhop
