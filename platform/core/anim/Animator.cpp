/*
 * Loads animation files and plays them on an object. Each frameTick chooses a state from the
 * flags, advances the time spent in it, fits that time to the clip's length and passes it to
 * apply, which samples the tracks and writes the results to the object, its sprite or image and
 * its named children. The controller is constant and shared between objects, while the flags,
 * current state and time belong to each Animator.
 */
#include "platform/core/anim/Animator.hpp"

#include "platform/core/ComponentFieldValues.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/SceneLimits.hpp"
#include "platform/core/ui/Image.hpp"

#include <cmath>
#include <stdexcept>

namespace starhop {

void readValue(const nlohmann::json& v, AnimationControllerRef& out, BindContext& ctx) {
    // Each file is read once per run; every object using it shares it.
    static std::map<std::string, std::shared_ptr<const AnimationController>> cache;
    if (!v.is_string()) ctx.fail("expected the name of an animation file");
    std::string name = v.get<std::string>();
    // The name becomes part of a path, so it is checked before any file is looked for.
    if (!scene_limits::isAssetName(name)) ctx.fail(scene_limits::missingAsset("animation file", name));
    std::string path = ctx.assetsDir + "/animations/" + name + ".json";
    if (auto it = cache.find(path); it != cache.end()) {
        out.controller = it->second;
        return;
    }
    auto text = files::readText(path);
    // The lines below count on ctx.fail not returning, since the text is used without another
    // check.
    if (!text) ctx.fail("no animation file \"" + name + "\"");
    try {
        auto controller = std::make_shared<const AnimationController>(parseAnimationController(path, *text));
        // Reached only when parsing succeeded, so a file with an error leaves nothing in the
        // cache.
        cache[path] = controller;
        out.controller = controller;
    } catch (const std::runtime_error& e) {
        ctx.fail(e.what());
    }
}

namespace {
template <class V> V lerp(const V& a, const V& b, float t) { return a + (b - a) * t; }
draw::Color lerp(const draw::Color& a, const draw::Color& b, float t) {
    // Mixed as floats because the difference may be negative, then rounded: halfway from 255 to 0
    // is 127.5, which gives 128.
    auto mix = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (float(y) - float(x)) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}
bool lerp(bool a, bool, float) { return a; } // active flags switch at their key

// Needs at least one key, sorted by time. Times outside the keys give the first or last value.
template <class V> V sample(const std::vector<Key<V>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time) {
            // This is the first key later than time, so time lies between it and the key before.
            // With 10 at 1 second and 20 at 3, time 1.5 gives t = 0.25 and the value 12.5.
            float span = keys[i].time - keys[i - 1].time;
            float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
            return lerp(keys[i - 1].value, keys[i].value, t);
        }
    return keys.back().value;
}
} // namespace

// A flag nobody has set counts as false, so a condition wanting false holds from the start. Asking
// doesn't add the flag to the map.
bool Animator::GetBool(const std::string& flag) const {
    auto it = flags_.find(flag);
    return it != flags_.end() && it->second;
}

// The result points into the shared controller, and is null when there is no controller or no
// state holds.
const AnimationState* Animator::chooseState() const {
    if (!controller.controller) return nullptr;
    for (const auto& state : controller.controller->states) {
        bool holds = true;
        for (const auto& [flag, wanted] : state.when)
            if (GetBool(flag) != wanted) holds = false;
        if (holds) return &state;
    }
    return nullptr;
}

// Applies the pose on entry, without waiting for the first frame; a step of 0 doesn't advance the
// animation.
void Animator::onEnterWorld(World& world) { frameTick(world, 0.0f); }

void Animator::frameTick(World&, float dt) {
    const AnimationState* state = chooseState();
    // With no state to play, the object keeps its last pose, and state_ and time_ stay as they
    // were.
    if (!state) return;
    // States are told apart by name. A new one starts at 0 without adding dt, so its first pose is
    // shown.
    if (state->name != state_) {
        state_ = state->name;
        time_ = 0.0f;
    } else {
        time_ += dt;
    }
    if (state->clip.empty()) return;
    const AnimationClip& clip = controller.controller->clips.at(state->clip);
    float t = time_;
    // With length 0.5 and time_ 1.2, a loop samples at 0.2 and a one-shot at 0.5. A clip without a
    // positive length gets the time unchanged.
    if (clip.length > 0.0f) t = clip.loop ? std::fmod(time_, clip.length) : std::min(time_, clip.length);
    apply(clip, t);
}

void Animator::apply(const AnimationClip& clip, float time) {
    GameObject& object = gameObject();
    auto* sprite = object.getComponent<SpriteRenderer>();
    auto* image = object.getComponent<Image>();
    if (!clip.sprites.empty()) {
        std::size_t frame = std::size_t(time * clip.fps);
        // A one-shot of four sprites at 8 fps ends at 0.5, which computes frame 4, so it is held
        // at 3. A loop wraps instead, repeating the sprites when the clip outlasts them.
        frame = clip.loop ? frame % clip.sprites.size() : std::min(frame, clip.sprites.size() - 1);
        if (sprite) sprite->sprite.name = clip.sprites[frame];
        if (image) image->sprite.name = clip.sprites[frame];
    }
    if (!clip.color.empty()) {
        draw::Color c = sample(clip.color, time);
        if (sprite) sprite->color = c;
        if (image) image->color = c;
    }
    Transform& t = object.transform();
    // Only tracks with keys are written; anything else keeps the value an earlier clip or a script
    // gave it.
    if (!clip.position.empty()) t.setLocalPosition(sample(clip.position, time));
    if (!clip.scale.empty()) t.setLocalScale(sample(clip.scale, time));
    if (!clip.rotationZ.empty()) {
        // Only z is keyed, so x and y are read back and kept.
        Vec3 e = t.localEulerAngles();
        t.setLocalEulerAngles({e.x, e.y, sample(clip.rotationZ, time)});
    }
    for (const auto& track : clip.childActive)
        if (GameObject* child = object.findChild(track.child)) child->setActive(sample(track.keys, time));
    for (const auto& track : clip.childPosition)
        if (GameObject* child = object.findChild(track.child))
            child->transform().setLocalPosition(sample(track.keys, time));
    for (const auto& track : clip.childRotationZ)
        if (GameObject* child = object.findChild(track.child)) {
            Vec3 e = child->transform().localEulerAngles();
            child->transform().setLocalEulerAngles({e.x, e.y, sample(track.keys, time)});
        }
}

} // namespace starhop
