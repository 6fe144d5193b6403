#pragma once
// A part of a game object: engine components (bodies, colliders, sprites, widgets) and the game's
// scripts alike.
#include <string>
#include <vector>

namespace starhop {

class Behaviour;
class GameObject;
class Transform;
class World;

// The per-frame steps a component type has code of its own for. The world keeps a list of the
// components for each step and walks only those, so a level full of still scenery costs its frame
// nothing. Types made by the registry know theirs; any other component takes part in every step.
namespace frame_steps {
constexpr unsigned kFixedUpdate = 1u << 0;
constexpr unsigned kUpdate = 1u << 1;
constexpr unsigned kFrameTick = 1u << 2;
constexpr unsigned kAll = ~0u;
} // namespace frame_steps

// What a component sees of the scene file it came from once every field of that file is bound: the
// file's objects, and a way to refuse the file in the loader's own words. Checks that need the whole
// file (one field against another, or against what else the scene holds) go through it, so a broken
// level is refused when it loads rather than failing in the middle of play.
class SceneCheck {
public:
    virtual ~SceneCheck() = default;
    // Every object of the file carrying the tag, active or not, in file order.
    virtual std::vector<const GameObject*> objectsTagged(const std::string& tag) const = 0;
    // Refuses the file: "FILE: object \"NAME\": field \"Type.field\": problem".
    [[noreturn]] virtual void fail(const std::string& field, const std::string& problem) const = 0;
};

class Component {
public:
    virtual ~Component() = default;
    GameObject& gameObject() const { return *owner_; }
    GameObject* gameObjectPtr() const { return owner_; }
    Transform& transform() const;
    // The type name used in scene files ("Rigidbody2D", "GameManager", ...).
    const std::string& typeName() const { return typeName_; }

    // Engine hooks: the object joins the running world (bodies are made), leaves it, or its
    // active-in-hierarchy state changes.
    virtual void onEnterWorld(World&) {}
    virtual void onLeaveWorld(World&) {}
    virtual void onActiveChanged(bool /*active*/) {}
    // Once per frame after the frame step, for engine components that animate or follow input.
    virtual void frameTick(World&, float /*dt*/) {}
    // Called by the scene loader for each component of a scene file, after all its fields are bound.
    virtual void validate(const SceneCheck& /*check*/) const {}

    // The script this component is, if it is one.
    virtual Behaviour* asBehaviour() { return nullptr; }
    unsigned frameSteps() const { return frameSteps_; }
    void setFrameSteps(unsigned steps) { frameSteps_ = steps; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    std::string typeName_;
    unsigned frameSteps_ = frame_steps::kAll;
};

} // namespace starhop
