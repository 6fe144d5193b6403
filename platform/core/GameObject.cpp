/*
 * Keeps the process-wide table of living objects and passes on what changes in a GameObject.
 * Construction enters the object in the table and destruction takes it out, which lets a Ref
 * notice the loss. Changes to the active state, tag and components are reported to the world when
 * the object belongs to one.
 */
#include "platform/core/GameObject.hpp"

#include "platform/core/World.hpp"

#include <unordered_map>

namespace starhop {

namespace live_objects {
static std::unordered_map<ObjectId, GameObject*>& table() {
    static std::unordered_map<ObjectId, GameObject*> objects;
    return objects;
}
GameObject* find(ObjectId id) {
    auto it = table().find(id);
    return it == table().end() ? nullptr : it->second;
}
void add(ObjectId id, GameObject* object) { table()[id] = object; }
void remove(ObjectId id) {
    // Counted only when an entry really went; a Ref trusts its cached pointer until this number
    // moves.
    if (table().erase(id)) ++removals;
}
// Starts at 1 because a Ref's aliveAt_ of 0 means not checked yet, so its first get asks the
// table.
uint64_t removals = 1;
ObjectId nextId() {
    static ObjectId next = 0;
    // The first id is 1; 0 stands for no object.
    return ++next;
}
} // namespace live_objects

ObjectId objectIdOf(const GameObject* object) { return object ? object->id() : 0; }

uint64_t activity::changes = 1;

Transform& Component::transform() const { return owner_->transform(); }

GameObject::GameObject(std::string name) : id_(live_objects::nextId()), name_(std::move(name)), transform_(*this) {
    live_objects::add(id_, this);
}

GameObject::~GameObject() {
    live_objects::remove(id_);
    if (transform_.parent()) transform_.setParent(nullptr, false);
    // Walks a copy, so the loop holds if setParent alters the child list.
    for (Transform* child : std::vector<Transform*>(transform_.children())) child->setParent(nullptr, false);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parentObject())
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    ++activity::changes;
    notifyActiveChanged();
}

void GameObject::notifyActiveChanged() {
    bool now = activeInHierarchy();
    // Under an inactive parent, switching a child off and on leaves now at false, so nobody is
    // told.
    if (now != lastActiveInHierarchy_) {
        lastActiveInHierarchy_ = now;
        for (auto& c : components_) c->onActiveChanged(now);
        if (world_) world_->objectActivated(*this, now);
    }
    for (GameObject* child : childObjects()) child->notifyActiveChanged();
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    std::string was = std::move(tag_);
    tag_ = std::move(tag);
    if (world_) world_->tagChanged(*this, was);
}

Component& GameObject::addComponent(std::unique_ptr<Component> component, std::string typeName) {
    component->owner_ = this;
    component->typeName_ = std::move(typeName);
    components_.push_back(std::move(component));
    // Failed lookups are cached as null too; without clearing, a kind asked for earlier would
    // still read as missing once added.
    foundComponents_.clear();
    if (world_) world_->componentAdded(*components_.back(), components_.size() - 1);
    return *components_.back();
}

GameObject* GameObject::parentObject() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::childObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : transform_.children()) out.push_back(&t->gameObject());
    return out;
}

GameObject* GameObject::findChild(const std::string& name) const {
    for (Transform* t : transform_.children())
        if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
}

} // namespace starhop
