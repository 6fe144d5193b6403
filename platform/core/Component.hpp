#pragma once
// A part of a game object: engine components (bodies, colliders, sprites, widgets) and the game's
// scripts alike.
#include <string>

namespace starhop {

class GameObject;
class Transform;
class World;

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

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    std::string typeName_;
};

} // namespace starhop
