#pragma once
// A scene object: name, tag, physics layer, active flag, transform and components.
#include "platform/core/Component.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace starhop {

class World;

class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return active_; }
    // Whether it and every object above it are active. Counted in activity::changes when it may change.
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Marked for destruction at the end of the frame; still usable until then.
    bool destroyRequested() const { return destroyRequested_; }
    World* world() const { return world_; }

    Component& addComponent(std::unique_ptr<Component> component, std::string typeName);
    // The first component that is a T. Scripts and screens ask the same objects for the same kinds
    // every frame, so each answer is kept until a component is added (none is ever taken away).
    template <class T> T* getComponent() const {
        const std::type_info* kind = &typeid(T);
        for (const FoundComponent& known : foundComponents_)
            if (known.kind == kind) return static_cast<T*>(known.component);
        T* found = nullptr;
        for (auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        foundComponents_.push_back({kind, found});
        return found;
    }
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parentObject())
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    GameObject* parentObject() const;
    std::vector<GameObject*> childObjects() const;
    GameObject* findChild(const std::string& name) const;

private:
    friend class World;
    void notifyActiveChanged();

    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool lastActiveInHierarchy_ = true;
    bool destroyRequested_ = false;
    World* world_ = nullptr;
    uint64_t frameOrder_ = 0; // when it joined the world; the frame visits objects in this order
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    struct FoundComponent {
        const std::type_info* kind;
        void* component; // the T* found for that kind, or null
    };
    mutable std::vector<FoundComponent> foundComponents_;
};

} // namespace starhop
