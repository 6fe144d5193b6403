#pragma once
// The components of the world's objects that take part in each per-frame step, each list in the order
// the frame visits them: by when their object joined the world, then by their place on the object.
// A component is sorted into its lists once, when it joins the world, so a frame walks only what has
// work to do and never asks an object what its components are.
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace starhop {

class Camera;
class UiElement;

// The place of a component in the frame's order.
using FrameKey = uint64_t;
inline FrameKey frameKeyOf(uint64_t objectOrder, std::size_t componentIndex) {
    return objectOrder << 16 | FrameKey(componentIndex);
}

template <class T> class FrameList {
public:
    struct Entry {
        FrameKey key;
        T* item;
        const GameObject* object;
        // Whether the object was active when activity::changes stood at activeAt.
        mutable uint64_t activeAt = 0;
        mutable bool active = false;

        bool objectActive() const {
            if (activeAt != activity::changes) {
                active = object->activeInHierarchy();
                activeAt = activity::changes;
            }
            return active;
        }
    };

    void insert(FrameKey key, T* item) {
        auto at = std::upper_bound(entries_.begin(), entries_.end(), key,
                                   [](FrameKey k, const Entry& e) { return k < e.key; });
        entries_.insert(at, Entry{key, item, &item->gameObject()});
    }
    // The index of the first entry at or after the key.
    std::size_t indexFrom(FrameKey key) const {
        return std::size_t(std::lower_bound(entries_.begin(), entries_.end(), key,
                                            [](const Entry& e, FrameKey k) { return e.key < k; }) -
                           entries_.begin());
    }
    void eraseAt(std::size_t index) { entries_.erase(entries_.begin() + std::ptrdiff_t(index)); }
    void eraseAll(const std::unordered_set<const Component*>& leaving) {
        std::erase_if(entries_, [&](const Entry& e) { return leaving.count(e.item) != 0; });
    }
    std::size_t size() const { return entries_.size(); }
    const Entry& operator[](std::size_t index) const { return entries_[index]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

struct FrameLists {
    FrameList<Behaviour> behaviours; // every script, for the steps that are not per frame
    FrameList<Behaviour> fixedUpdate;
    FrameList<Behaviour> update;
    FrameList<Behaviour> waitingToStart; // woken, not started yet
    FrameList<Component> frameTick;
    FrameList<UiElement> ui;
    FrameList<Camera> cameras;

    void add(FrameKey key, Component& component);
    void removeAll(const std::unordered_set<const Component*>& leaving);
};

// Visits the list's components whose object is active, in the frame's order. Whether an object is
// active is read once per object, before the first of its components runs, and the components of
// objects that join the world during the walk wait for the next frame.
template <class T, class F> void forEachActive(const FrameList<T>& list, F&& f) {
    const GameObject* object = nullptr;
    bool active = false;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        const auto& entry = list[i];
        if (entry.object != object) {
            object = entry.object;
            active = entry.objectActive();
        }
        if (active) f(*entry.item);
    }
}

} // namespace starhop
