#pragma once
// A part of a game object: engine components (bodies, colliders, sprites, widgets) and the game's
// scripts alike.
#include <string>
#include <vector>

namespace starhop {

class GameObject;
class Transform;
class World;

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

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    std::string typeName_;
};

} // namespace starhop
