#pragma once
// Runs an object's animation state machine: scripts set named boolean flags, the animator plays the
// clip of the first state whose conditions hold and applies it to the object every frame.
#include "platform/core/Component.hpp"
#include "platform/core/anim/AnimationController.hpp"

#include <map>
#include <memory>
#include <string>

namespace starhop {

struct AnimationControllerRef {
    std::shared_ptr<const AnimationController> controller;
};

class Animator : public Component {
public:
    AnimationControllerRef controller;

    void SetBool(const std::string& flag, bool value) { flags_[flag] = value; }
    bool GetBool(const std::string& flag) const;
    const std::string& currentState() const { return state_; }
    const std::map<std::string, bool>& flags() const { return flags_; }

    void onEnterWorld(World& world) override;
    void frameTick(World& world, float dt) override;

private:
    const AnimationState* chooseState() const;
    void apply(const AnimationClip& clip, float time);

    std::map<std::string, bool> flags_;
    std::string state_;
    float time_ = 0.0f;
};

} // namespace starhop
