#pragma once
// Weak references to scene objects and their components. An object's id is never reused, so a
// reference to something destroyed reads as empty instead of dangling.
#include <cstdint>

namespace starhop {

using ObjectId = uint64_t;

class GameObject;

// Process-wide table of the objects that exist right now (all worlds, all scenes).
namespace live_objects {
GameObject* find(ObjectId id);
void add(ObjectId id, GameObject* object);
void remove(ObjectId id);
ObjectId nextId();
// Counts the objects removed so far: while it stands still, whatever was there is there still.
extern uint64_t removals;
} // namespace live_objects

ObjectId objectIdOf(const GameObject* object);

namespace activity {
// Counts the changes to which objects are active (an active flag set, an object hung under another):
// what asks the same objects every frame can keep the answers while the count stands still.
extern uint64_t changes;
} // namespace activity

template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* target) { reset(target); }

    void reset(T* target = nullptr) {
        ptr_ = target;
        id_ = target ? idOf(target) : 0;
        aliveAt_ = 0;
    }
    T* get() const {
        if (id_ == 0) return nullptr;
        // Scripts follow their references every frame; the table is asked only after a removal.
        if (aliveAt_ == live_objects::removals) return ptr_;
        if (!live_objects::find(id_)) return nullptr;
        aliveAt_ = live_objects::removals;
        return ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    static ObjectId idOf(const GameObject* object) { return objectIdOf(object); }
    template <class C> static ObjectId idOf(const C* component) { return objectIdOf(component->gameObjectPtr()); }

    ObjectId id_ = 0;
    T* ptr_ = nullptr;
    mutable uint64_t aliveAt_ = 0; // the removal count when the object was last seen alive
};

} // namespace starhop
