#pragma once
// Tiny scripts the engine tests put on objects: they write what the world made them do into one
// journal (which outlives the objects, so a test can still read what a destroyed object did).
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldValues.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/World.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace starhop::core_test {

struct JournalLine {
    long frame;
    std::string object;
    std::string what;
};

class Journal {
public:
    static std::vector<JournalLine>& lines() {
        static std::vector<JournalLine> all;
        return all;
    }
    static void clear() { lines().clear(); }
    static void add(const GameObject& object, std::string what) {
        lines().push_back({World::current().frameCount(), object.name(), std::move(what)});
    }
    // What one object did, in order.
    static std::vector<std::string> of(const std::string& object) {
        std::vector<std::string> out;
        for (const auto& line : lines())
            if (line.object == object) out.push_back(line.what);
        return out;
    }
    static int count(const std::string& object, const std::string& what) {
        return int(std::count_if(lines().begin(), lines().end(),
                                 [&](const JournalLine& l) { return l.object == object && l.what == what; }));
    }
    // Frames in which the object did it, in order.
    static std::vector<long> framesOf(const std::string& object, const std::string& what) {
        std::vector<long> out;
        for (const auto& line : lines())
            if (line.object == object && line.what == what) out.push_back(line.frame);
        return out;
    }
};

// Notes every lifecycle step it gets.
class LifecycleProbe : public Behaviour {
public:
    int fixedSteps = 0;
    void awake() override { Journal::add(gameObject(), "awake"); }
    void start() override { Journal::add(gameObject(), "start"); }
    void fixedUpdate() override {
        ++fixedSteps;
        Journal::add(gameObject(), "fixed");
    }
    void update() override { Journal::add(gameObject(), "update"); }
};

// Runs whatever the test hands it in its update step, inside the frame.
class ScriptedProbe : public Behaviour {
public:
    std::function<void(World&)> onUpdate;
    void update() override {
        if (onUpdate) onUpdate(World::current());
    }
};

// Notes every contact, with the other object's name.
class ContactProbe : public Behaviour {
public:
    void onCollisionEnter(GameObject& other) override { Journal::add(gameObject(), "collision enter " + other.name()); }
    void onCollisionExit(GameObject& other) override { Journal::add(gameObject(), "collision exit " + other.name()); }
    void onTriggerEnter(GameObject& other) override { Journal::add(gameObject(), "trigger enter " + other.name()); }
    void onTriggerExit(GameObject& other) override { Journal::add(gameObject(), "trigger exit " + other.name()); }
};

// Flies along x by moving its transform every physics step, as the game's bullets do.
class BulletMover : public Behaviour {
public:
    float speed = 0.0f; // units per second
    void fixedUpdate() override {
        Vec3 p = transform().position();
        transform().setPosition({p.x + speed * World::kFixedStep, p.y, p.z});
    }
};

// A named timed sequence: notes its first step, waits, notes its last.
class SequenceProbe : public Behaviour {
public:
    float seconds = 1.5f;
    void awake() override { defineSequence("blink", [this] { return blink(); }); }

private:
    Sequence blink() {
        Journal::add(gameObject(), "blink begins");
        co_await Wait{seconds};
        Journal::add(gameObject(), "blink ends");
    }
};

// Fields of the kinds that point at other things: an object, a template and a set of layers.
class AimProbe : public Behaviour {
public:
    Ref<GameObject> target;
    TemplateRef spawn = nullptr;
    LayerMask mask;
};

// The layers the engine tests' scenes and masks name; the numbers are the tests' own.
inline void nameTestLayers() {
    int layer = 0;
    for (const char* name : {"Default", "Ground", "Player", "Hazard", "Platform", "Water", "Bullet"})
        nameLayer(layer++, name);
}

inline void registerProbes() {
    nameTestLayers();
    auto& registry = ComponentRegistry::instance();
    registry.add<LifecycleProbe>("LifecycleProbe");
    registry.add<ScriptedProbe>("ScriptedProbe");
    registry.add<ContactProbe>("ContactProbe");
    registry.add<BulletMover>("BulletMover").field("speed", &BulletMover::speed);
    registry.add<SequenceProbe>("SequenceProbe").field("seconds", &SequenceProbe::seconds);
    registry.add<AimProbe>("AimProbe")
        .field("target", &AimProbe::target)
        .field("spawn", &AimProbe::spawn)
        .field("mask", &AimProbe::mask);
}

} // namespace starhop::core_test
