#pragma once
// Base of the game's scripts: the lifecycle steps the world calls, in the world's order, and the
// named timed sequences a script can start.
#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace starhop {

class GameObject;
struct DebugDraw;

class Behaviour : public Component {
public:
    bool enabled = true;

    virtual void awake() {}       // creation step: when the object is created (copies too)
    virtual void start() {}       // before the object's first frame
    virtual void fixedUpdate() {} // every physics step, before the physics world steps
    virtual void update() {}      // every frame
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onCollisionEnter(GameObject& /*other*/) {}
    virtual void onCollisionExit(GameObject& /*other*/) {}
    virtual void onApplicationQuit() {}
    // The application lost the player's attention (true) or got it back (false).
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void drawGizmos(DebugDraw& /*draw*/) {}

    // Starts the sequence registered under name; its first step runs before this returns.
    // Several copies of one sequence may run at once. A name the script never defined is a mistake
    // in its code: see WorldSettings::stopOnUnknownSequence.
    void startSequence(const std::string& name);
    // Starts an unnamed sequence.
    void startSequence(Sequence sequence);

    Behaviour* asBehaviour() override { return this; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    // Registers a sequence that can be started by name.
    void defineSequence(std::string name, std::function<Sequence()> body) {
        sequences_.emplace_back(std::move(name), std::move(body));
    }

private:
    friend class World;
    bool awoken_ = false;
    bool started_ = false;
    std::vector<std::pair<std::string, std::function<Sequence()>>> sequences_;
};

} // namespace starhop
