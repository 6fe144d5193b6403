/*
 * Owns a running game's objects and drives them frame by frame. Each call to runFrame advances the
 * clock, runs due start steps, hands on input, takes fixed physics steps, updates scripts, resumes
 * sequences, and only then frees destroyed objects and swaps scenes. Objects enter through adopt,
 * which files them by tag, frame order and component, and leave through destroyPending, which
 * undoes that filing before freeing memory. Sequences, tag lists, frame lists and follower records
 * hold raw handles or pointers, so they must be cleared ahead of the objects they refer to.
 * Transform moves arrive through watchers and mark bodies and sprites as out of date.
 */
#include "platform/core/World.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/EventLog.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/SceneError.hpp"
#include "platform/core/SceneLimits.hpp"
#include "platform/core/SceneLoader.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <unordered_set>

namespace starhop {

namespace {
// Set by the constructor and cleared by the destructor of the same world. World::current()
// dereferences it unchecked, so it may be called only while a world exists; currentOrNull() is for
// callers that cannot be sure.
World* gCurrent = nullptr;
// World gravity; bodies tune their fall with their gravity scale.
constexpr physics::Vec2 kGravity{0.0f, -9.81f};
// A frame longer than this (a breakpoint, a suspended phone) counts as this long.
constexpr double kLongestFrame = 0.1;
// Waits end on the first frame whose clock reaches them, allowing for rounding in the clock sum.
constexpr double kClockTolerance = 1e-6;

double wallSeconds() {
    using namespace std::chrono;
    // The steady clock never jumps when the system time is set, but its zero point is arbitrary,
    // so only differences between two readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

// Stamps both the time and the frame of the wait. Wait{1.5f} begun at clock 10.0 in frame 600
// gives wakeAt 11.5 and waitFrame 600. The frame stamp makes even a wait of zero seconds last
// until a later frame.
void Wait::await_suspend(Sequence::Handle h) const noexcept {
    World& world = World::current();
    h.promise().wakeAt = world.clock() + double(seconds);
    h.promise().waitFrame = world.frameCount();
}

World& World::current() { return *gCurrent; }
World* World::currentOrNull() { return gCurrent; }

World::World(WorldSettings settings, std::unique_ptr<Store> store, std::unique_ptr<audio::AudioDevice> audio,
             std::unique_ptr<draw::Drawer> drawer)
    : settings_(std::move(settings)), store_(std::move(store)), audio_(std::move(audio)), drawer_(std::move(drawer)),
      physics_(std::make_unique<physics::PhysicsWorld>(kGravity)), events_(std::make_unique<EventLog>()) {
    gCurrent = this;
    clock_ = settings_.startClock;
    // Made last because it is handed this world, whose other members are in place by now.
    loader_ = std::make_unique<SceneLoader>(*this);
}

World::~World() {
    // Suspended coroutines go first, since destroying one runs the destructors of its locals, and
    // those may still refer to objects.
    for (auto& s : sequences_) s.handle.destroy();
    sequences_.clear();
    // Components leave in a pass of their own, while the entire set of objects still exists, so
    // leaving code can reach other objects.
    for (auto& object : objects_)
        for (auto& c : object->components()) c->onLeaveWorld(*this);
    // Objects going one by one move the children they leave behind; nobody is watching any more.
    for (auto& object : objects_) object->transform().setWatcher(nullptr);
    objectsByTag_.clear();
    objects_.clear();
    // A world made later may have taken over as the current one; it must not be cleared by the end
    // of this one.
    if (gCurrent == this) gCurrent = nullptr;
}

// ---------------------------------------------------------------- scene runtime

bool World::sceneExists(const std::string& name) const { return loader_->sceneExists(name); }

// Counts loads from here, so the scenes that follow get the same seeds however many were loaded
// before. With sceneId_ at 5, the next load makes it 6 and is seeded as load 1. The generator of
// the scene now running is not reseeded.
void World::drawFromSeed(uint32_t seed) {
    settings_.randomSeed = seed;
    loadsBeforeSeed_ = sceneId_;
}

void World::loadSceneNow(const std::string& nameOrPath) {
    LoadedScene scene = loader_->loadScene(nameOrPath); // throws before anything is replaced
    paused_ = false;
    // The old objects leave completely before the new ones are adopted, so the two scenes never
    // share the tag lists, apart from objects that were kept.
    unloadScene();
    sceneName_ = scene.name;
    ++sceneId_;
    sceneClock_ = clock_;
    sceneSeed_ = RandomSource::sceneSeed(settings_.randomSeed, uint32_t(sceneId_ - loadsBeforeSeed_));
    random_.reseed(sceneSeed_, 1);
    // The scene's physics steps start with its first frame, whatever frame it was opened on: a run
    // recorded from a level's start replays the same after any path through the menus.
    fixedAccumulator_ = 0.0;
    store_->flush();
    events_->add(frame_, "scene_load", {{"scene", sceneName_}});
    // Adopting comes last because it runs awake steps, which may read the scene's name, clock and
    // random numbers.
    adopt(std::move(scene.objects));
}

// Only objects without a parent are asked to go, as destroy takes the tree below them along.
// Asking merely queues them, so objects_ does not change during the walk; destroyPending then
// frees them at once instead of at the end of the frame.
void World::unloadScene() {
    for (auto& object : objects_) {
        if (std::find(keptAcrossScenes_.begin(), keptAcrossScenes_.end(), object->id()) != keptAcrossScenes_.end())
            continue;
        if (!object->transform().parent()) destroy(object.get());
    }
    destroyPending();
}

// Ids are stored, not pointers, so an entry can outlive its object harmlessly. The root's id is
// what saves the tree, since unloadScene looks only at objects without a parent; the children's
// ids count once they are taken out from under it.
void World::keepAcrossScenes(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parentObject()) root = root->parentObject();
    keptAcrossScenes_.push_back(root->id());
    for (GameObject* child : root->childObjects()) keptAcrossScenes_.push_back(child->id());
}

// Each tag's list is kept in frame order, so the result is the earliest adopted active object with
// the tag, or null when there is none.
GameObject* World::findWithTag(const std::string& tag) const {
    const auto tagged = objectsByTag_.find(tag);
    if (tagged == objectsByTag_.end()) return nullptr;
    for (GameObject* object : tagged->second)
        if (object->activeInHierarchy()) return object;
    return nullptr;
}

// Names have no index: this walks the objects in the order they were adopted and skips inactive
// ones, so its cost grows with the size of the scene.
GameObject* World::findByName(const std::string& name) const {
    for (auto& object : objects_)
        if (object->name() == name && object->activeInHierarchy()) return object.get();
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    const auto tagged = objectsByTag_.find(tag);
    if (tagged == objectsByTag_.end()) return out;
    for (GameObject* object : tagged->second)
        if (object->activeInHierarchy()) out.push_back(object);
    return out;
}

// Expects the object to carry its new tag already. It is put where its frame order belongs, not at
// the end, so tag searches keep their order: order 9 joining 3, 7 and 12 lands before 12. If both
// tags are the same, it returns to its own place.
void World::tagChanged(GameObject& object, const std::string& was) {
    auto& before = objectsByTag_[was];
    before.erase(std::remove(before.begin(), before.end(), &object), before.end());
    auto& now = objectsByTag_[object.tag()];
    const auto at = std::lower_bound(now.begin(), now.end(), object.frameOrder_,
                                     [](const GameObject* o, uint64_t order) { return o->frameOrder_ < order; });
    now.insert(at, &object);
}

const ObjectTemplate& World::loadTemplate(const std::string& name) { return loader_->loadTemplate(name); }

// The first object of the built tree is its root. Position and rotation are set before adopt so
// that awake steps see them; the template's own root rotation is replaced by zero, while its scale
// stays. The returned pointer remains good after the move because adopt passes on ownership
// without relocating the object.
GameObject* World::instantiate(const ObjectTemplate& objectTemplate, Vec3 position) {
    auto tree = loader_->buildTemplate(objectTemplate);
    GameObject* root = tree.front().get();
    root->transform().setLocalPosition(position);
    root->transform().setLocalEulerAngles({});
    events_->add(frame_, "create", {{"name", root->name()}, {"tag", root->tag()}});
    adopt(std::move(tree));
    return root;
}

void World::adopt(std::vector<std::unique_ptr<GameObject>> tree) {
    // Plain pointers to the new objects, because tree is emptied below and awake steps may adopt
    // further trees, growing objects_ while these walks are still going on.
    std::vector<GameObject*> added;
    added.reserve(tree.size());
    for (auto& object : tree) {
        object->world_ = this;
        object->frameOrder_ = nextFrameOrder_++;
        object->lastActiveInHierarchy_ = object->activeInHierarchy();
        added.push_back(object.get());
        objectsByTag_[object->tag()].push_back(object.get());
        // A component's key joins its object's frame order with its index, which fixes its place
        // in the frame lists and among the drawn sprites.
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            const FrameKey key = frameKeyOf(object->frameOrder_, i);
            frameLists_.add(key, *object->components()[i]);
            watchSprite(*object->components()[i], key);
        }
        objects_.push_back(std::move(object));
    }
    // Bodies before colliders, so every collider finds the body it belongs to.
    for (GameObject* object : added)
        for (auto& c : object->components())
            if (dynamic_cast<Rigidbody2D*>(c.get())) c->onEnterWorld(*this);
    for (GameObject* object : added)
        for (auto& c : object->components())
            if (!dynamic_cast<Rigidbody2D*>(c.get())) c->onEnterWorld(*this);
    // Waking waits until the whole tree has entered, so an awake step can use the bodies and
    // colliders of its relatives. Objects that are inactive now are woken by objectActivated
    // later.
    for (GameObject* object : added)
        if (object->activeInHierarchy()) awakeObject(*object);
}

void World::awakeObject(GameObject& object) {
    // Walks by index and reads the size again each time, since an awake step may add components to
    // this very object.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Behaviour* b = object.components()[i]->asBehaviour();
        if (b && !b->awoken_) {
            // Set before the call, so an awake step that switches its own object off and on does
            // not wake the script twice.
            b->awoken_ = true;
            if (!b->started_) frameLists_.waitingToStart.insert(frameKeyOf(object.frameOrder_, i), b);
            b->awake();
        }
    }
}

void World::componentAdded(Component& component, std::size_t index) {
    const FrameKey key = frameKeyOf(component.gameObject().frameOrder_, index);
    frameLists_.add(key, component);
    watchSprite(component, key);
}

void World::objectActivated(GameObject& object, bool active) {
    // An object this world has not adopted is left alone; adopt wakes it once its tree is in
    // place.
    if (active && object.world_ == this) awakeObject(object);
}

// Marks the whole tree but queues only its top, so repeated requests for anything inside it are
// ignored. The objects stay alive and usable until destroyPending runs. A child queued before its
// parent is in the queue beside it, which destroyPending allows for.
void World::destroy(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyRequested_ = true;
        for (GameObject* child : o->childObjects()) stack.push_back(child);
    }
    destroyQueue_.push_back(object);
}

void World::destroyPending() {
    // Leaving code may ask for more objects to be destroyed. The swap gives those requests an
    // empty queue, and they are handled in another round.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> roots;
        roots.swap(destroyQueue_);
        std::unordered_set<GameObject*> doomed;
        std::vector<GameObject*> order; // children before parents
        for (GameObject* root : roots) {
            events_->add(frame_, "destroy", {{"name", root->name()}, {"tag", root->tag()}});
            std::vector<GameObject*> stack{root}, visit;
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                // Already reached from another root, as when a child and later its parent were
                // both destroyed in one frame.
                if (!doomed.insert(o).second) continue;
                visit.push_back(o);
                for (GameObject* child : o->childObjects()) stack.push_back(child);
            }
            // The visit meets parents first, so it is appended backwards: for A holding B holding
            // C it reads A, B, C and gives C, B, A.
            order.insert(order.end(), visit.rbegin(), visit.rend());
        }
        // The tree as it stands now is what goes: a child taken out of a doomed parent during the frame
        // lives on, and must stay destroyable later.
        for (auto& object : objects_)
            if (!doomed.count(object.get())) object->destroyRequested_ = false;
        for (GameObject* o : order) {
            for (auto& s : sequences_)
                if (s.owner == o->id() && s.handle) {
                    s.handle.destroy();
                    // Blanked here and swept out further down, so leaving code never meets a
                    // handle whose coroutine is gone.
                    s.handle = {};
                }
            for (auto& c : o->components()) c->onLeaveWorld(*this);
        }
        std::unordered_set<const Component*> leaving;
        for (GameObject* o : order)
            for (auto& c : o->components()) leaving.insert(c.get());
        // The frame lists and sprite records hold plain pointers to components, so both are purged
        // while the components still exist.
        frameLists_.removeAll(leaving);
        for (GameObject* o : order)
            for (auto& c : o->components()) unwatchSprite(*c);
        sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(), [](auto& s) { return !s.handle; }),
                         sequences_.end());
        keptAcrossScenes_.erase(std::remove_if(keptAcrossScenes_.begin(), keptAcrossScenes_.end(),
                                               [&](ObjectId id) {
                                                   GameObject* o = live_objects::find(id);
                                                   return !o || doomed.count(o);
                                               }),
                                keptAcrossScenes_.end());
        // Children go first so each parent is still there when its child unhooks itself.
        for (auto& [tag, tagged] : objectsByTag_)
            std::erase_if(tagged, [&](GameObject* o) { return doomed.count(o) != 0; });
        // The doomed are moved out and the gaps closed before anything is freed, so destructors
        // find objects_ whole and the survivors in their old order.
        std::vector<std::unique_ptr<GameObject>> dying;
        for (auto& object : objects_)
            if (doomed.count(object.get())) dying.push_back(std::move(object));
        objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
        std::unordered_map<GameObject*, std::size_t> rank;
        for (std::size_t i = 0; i < order.size(); ++i) rank[order[i]] = i;
        // objects_ usually lists parents first, so the dying are sorted by their place in order.
        // They are reset one by one because a vector does not promise in which order it destroys
        // its elements.
        std::sort(dying.begin(), dying.end(), [&](auto& a, auto& b) { return rank[a.get()] < rank[b.get()]; });
        for (auto& o : dying) o.reset();
    }
}

// ---------------------------------------------------------------- sequences

void Behaviour::startSequence(const std::string& name) {
    for (auto& [seqName, body] : sequences_)
        if (seqName == name) {
            // Calling body() makes a fresh coroutine each time, so one name can be running several
            // times over.
            World::current().startSequence(*this, name, body());
            return;
        }
    World::current().unknownSequence(*this, name);
}

void Behaviour::startSequence(Sequence sequence) { World::current().startSequence(*this, "", std::move(sequence)); }

void World::unknownSequence(const Behaviour& owner, const std::string& name) {
    const std::string reason = "object \"" + owner.gameObject().name() + "\": " + owner.typeName() +
                               " has no sequence \"" + name + "\"";
    if (settings_.stopOnUnknownSequence) throw std::logic_error(reason);
    // Said once per script type and sequence name, so many objects with the same script do not
    // flood the output.
    if (unknownSequencesSaid_.insert(owner.typeName() + "." + name).second)
        std::fprintf(stderr, "starhop: %s; it is not started\n", reason.c_str());
}

void World::startSequence(Behaviour& owner, const std::string& name, Sequence sequence) {
    // From here the world owns the coroutine and must destroy it. It is listed before its first
    // step runs, so that it is found like any other if that step affects the list.
    Sequence::Handle handle = sequence.release();
    if (!handle) return;
    sequences_.push_back({handle, owner.gameObject().id(), name});
    if (!name.empty()) events_->add(frame_, "sequence", {{"name", name}, {"object", owner.gameObject().name()}});
    handle.resume();
    if (handle.done()) {
        // Looked up again by handle, since the first step may have started or ended other
        // sequences and shifted the entries. A sequence that finishes without waiting is freed
        // right here.
        auto it = std::find_if(sequences_.begin(), sequences_.end(), [&](auto& s) { return s.handle == handle; });
        if (it != sequences_.end()) sequences_.erase(it);
        handle.destroy();
    }
}

void World::resumeSequences() {
    // Sequences started by a resumed one have already run their first step and lie beyond this
    // count. The size is checked as well in case the list shrinks, and indexes are used because
    // growth can move the entries.
    std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count && i < sequences_.size(); ++i) {
        Sequence::Handle h = sequences_[i].handle;
        if (!h || h.done()) continue;
        auto& promise = h.promise();
        // With wakeAt 11.5, a clock of 11.4999995 is close enough to resume, provided the frame is
        // later than the one in which the wait began.
        if (promise.waitFrame >= frame_ || promise.wakeAt > clock_ + kClockTolerance) continue;
        h.resume();
    }
    for (auto& s : sequences_)
        if (s.handle && s.handle.done()) {
            s.handle.destroy();
            s.handle = {};
        }
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(), [](auto& s) { return !s.handle; }),
                     sequences_.end());
}

// ---------------------------------------------------------------- the frame

void World::runStartSteps() {
    // A script woken by another's start step starts in this same walk when it comes later in the
    // frame's order, as it would in a walk over every object.
    const FrameKey end = frameKeyOf(nextFrameOrder_, 0);
    // Activity is asked once per object, and the answer holds for the rest of its components in
    // this walk.
    const GameObject* object = nullptr;
    bool active = false;
    auto& waiting = frameLists_.waitingToStart;
    for (std::size_t i = waiting.indexFrom(0); i < waiting.size() && waiting[i].key < end;) {
        const FrameKey key = waiting[i].key;
        Behaviour* b = waiting[i].item;
        if (&b->gameObject() != object) {
            object = &b->gameObject();
            active = object->activeInHierarchy();
        }
        if (active && b->enabled && !b->started_) {
            b->started_ = true;
            // Taken off the list before start() runs, since that may change the list. Scripts that
            // are disabled or on inactive objects stay listed and are tried again next frame.
            waiting.eraseAt(i);
            b->start();
        }
        // Positions may have shifted, so the walk goes on from the first key above the one just
        // handled instead of the next index.
        i = waiting.indexFrom(key + 1);
    }
}

void World::runFrame(double measuredSeconds, const InputFrame& input) {
    applyFocusChange(input);
    if (input.drawSeed) drawFromSeed(*input.drawSeed);
    // A set frame time replaces the measured one entirely; otherwise a measured 0.25 s counts as
    // 0.1 s. While paused the step is zero, so the clock stands still, yet input, updates and the
    // frame count go on.
    double dt = settings_.fixedFrameTime > 0.0 ? settings_.fixedFrameTime : std::min(measuredSeconds, kLongestFrame);
    if (paused_) dt = 0.0;
    deltaTime_ = dt;
    clock_ += dt;
    ++frame_;

    runStartSteps();
    applyInput(input);

    fixedAccumulator_ += dt;
    int steps = 0;
    // Time short of a full step is carried into the next frame. The tolerance lets a step run when
    // rounding left the sum a hair too small, so the remainder can dip just below zero.
    while (fixedAccumulator_ + kClockTolerance >= kFixedStep && steps < kMaxStepsPerFrame) {
        fixedStep();
        fixedAccumulator_ -= kFixedStep;
        ++steps;
    }
    // At the limit the backlog is dropped, so the game slows down instead of spending ever more
    // steps catching up.
    if (steps == kMaxStepsPerFrame) fixedAccumulator_ = 0.0;

    forEachActive(frameLists_.update, [](Behaviour& b) {
        if (b.enabled && b.started_) b.update();
    });
    forEachActive(frameLists_.frameTick, [&](Component& c) { c.frameTick(*this, float(dt)); });
    resumeSequences();
    destroyPending();

    if (!pendingScene_.empty()) {
        std::string next;
        // Emptied before loading, so a scene asked for by an awake step of the new scene is kept
        // for the next frame.
        next.swap(pendingScene_);
        // Scripts name scenes of the game; a file anywhere else is only for the command line.
        if (!scene_limits::isSceneName(next))
            throw SceneError("the scene name \"" + next + "\" is not a scene of the game");
        loadSceneNow(next);
    }
    // Wall time, so the store's timing goes on while the game clock is paused.
    store_->tick(wallSeconds());
}

void World::fixedStep() {
    forEachActive(frameLists_.fixedUpdate, [](Behaviour& b) {
        if (b.enabled && b.started_) b.fixedUpdate();
    });
    // Transforms moved by code move their bodies. The others stand where their bodies are: only a
    // dynamic body's pose changes in a step, so only those and the moved ones have a pose to pass on.
    for (BodyBinding* b : takeMovedBodies()) {
        Vec3 p = b->object->transform().position();
        float angle = b->object->transform().planeAngleDegrees();
        // A transform moved and put back needs no call into physics. This also filters out the
        // moves that the code below makes itself when it copies body poses to transforms.
        if (!(p == b->syncedPosition) || angle != b->syncedAngle) {
            physics_->setTransform(b->body, {p.x, p.y}, angle * kDegToRad);
            b->syncedPosition = p;
            b->syncedAngle = angle;
        }
        b->previousPosition = b->syncedPosition;
        b->previousAngle = b->syncedAngle;
    }
    // Bodies that code did not move also need their pose before the step recorded.
    for (BodyBinding* b : dynamicBodies_) {
        b->previousPosition = b->syncedPosition;
        b->previousAngle = b->syncedAngle;
    }
    physics_->step(kFixedStep);
    for (BodyBinding* b : dynamicBodies_) {
        physics::Vec2 p = physics_->position(b->body);
        Transform& t = b->object->transform();
        // Physics knows only the plane, so the depth is carried over from the transform.
        Vec3 now{p.x, p.y, t.position().z};
        t.setPosition(now);
        // Read back instead of storing now: under a parent the position passes through its matrix
        // and may round differently, which the next step would take for a move made by code.
        b->syncedPosition = t.position();
        if (!b->fixedRotation) {
            Vec3 e = t.eulerAngles();
            t.setEulerAngles({e.x, e.y, physics_->angle(b->body) * kRadToDeg});
        }
        b->syncedAngle = t.planeAngleDegrees();
    }
    // Comes after the poses are copied back, so contact handlers see every dynamic body where the
    // step left it.
    dispatchContacts();
}

void World::dispatchContacts() {
    auto behavioursOf = [](GameObject* o) {
        std::vector<Behaviour*> out;
        if (!o) return out;
        // Copied out first, because a handler may add components. Being awake is enough, so a
        // contact can reach a script before its start step.
        for (auto& c : o->components())
            if (Behaviour* b = c->asBehaviour(); b && b->enabled && b->awoken_) out.push_back(b);
        return out;
    };
    // Tell the collider's object and, when another object carries the body, that one too.
    auto tell = [&](ObjectId shapeOwner, ObjectId bodyOwner, GameObject* other, auto call) {
        if (!other) return;
        std::vector<GameObject*> targets{live_objects::find(shapeOwner)};
        if (bodyOwner != shapeOwner) targets.push_back(live_objects::find(bodyOwner));
        for (GameObject* t : targets) {
            if (!t || !t->activeInHierarchy()) continue;
            // Asked again before each call, since an earlier handler may have ended the other
            // object.
            for (Behaviour* b : behavioursOf(t))
                if (live_objects::find(other->id())) call(*b, *other);
        }
    };
    using Kind = physics::ContactEvent::Kind;
    for (const auto& e : physics_->events()) {
        bool trigger = e.kind == Kind::TriggerBegin || e.kind == Kind::TriggerEnd;
        // Triggers name the object holding the other shape, collisions the one carrying the other
        // body. For a crate whose collider sits on a child, a trigger reports the child and a
        // collision the crate.
        GameObject* otherOfA = live_objects::find(trigger ? e.shapeOwnerB : e.bodyOwnerB);
        GameObject* otherOfB = live_objects::find(trigger ? e.shapeOwnerA : e.bodyOwnerA);
        auto call = [&](auto fn) {
            tell(e.shapeOwnerA, e.bodyOwnerA, otherOfA, fn);
            tell(e.shapeOwnerB, e.bodyOwnerB, otherOfB, fn);
        };
        switch (e.kind) {
        case Kind::TriggerBegin: call([](Behaviour& b, GameObject& o) { b.onTriggerEnter(o); }); break;
        case Kind::TriggerEnd: call([](Behaviour& b, GameObject& o) { b.onTriggerExit(o); }); break;
        case Kind::CollisionBegin: call([](Behaviour& b, GameObject& o) { b.onCollisionEnter(o); }); break;
        case Kind::CollisionEnd: call([](Behaviour& b, GameObject& o) { b.onCollisionExit(o); }); break;
        }
    }
}

void World::registerBody(BodyBinding* binding) {
    binding->order = nextBodyOrder_++;
    binding->moved = false;
    if (binding->dynamic) dynamicBodies_.push_back(binding);
    followersOf(binding->object->transform()).bodies.push_back(binding);
}

void World::unregisterBody(BodyBinding* binding) {
    dynamicBodies_.erase(std::remove(dynamicBodies_.begin(), dynamicBodies_.end(), binding), dynamicBodies_.end());
    movedBodies_.erase(std::remove(movedBodies_.begin(), movedBodies_.end(), binding), movedBodies_.end());
    Transform& transform = binding->object->transform();
    // Asks without making a record, so none is created merely to be emptied.
    if (TransformFollowers* followers = followersOf(transform, false)) {
        std::erase(followers->bodies, binding);
        unwatchIfUnfollowed(transform, *followers);
    }
}

void World::watchSprite(Component& component, FrameKey key) {
    auto* sprite = dynamic_cast<SpriteRenderer*>(&component);
    if (!sprite) return;
    spriteViews_.add(*sprite, key);
    followersOf(sprite->transform()).sprites.push_back(sprite);
}

void World::unwatchSprite(Component& component) {
    auto* sprite = dynamic_cast<SpriteRenderer*>(&component);
    if (!sprite) return;
    spriteViews_.remove(*sprite);
    if (TransformFollowers* followers = followersOf(sprite->transform(), false)) {
        std::erase(followers->sprites, sprite);
        unwatchIfUnfollowed(sprite->transform(), *followers);
    }
}

World::TransformFollowers* World::followersOf(Transform& transform, bool make) {
    auto found = followers_.find(&transform);
    if (found != followers_.end()) return found->second.get();
    if (!make) return nullptr;
    // Held by pointer because the transform keeps its address as watcher, which must not change
    // when the map grows.
    auto made = std::make_unique<TransformFollowers>(*this);
    transform.setWatcher(made.get());
    return followers_.emplace(&transform, std::move(made)).first->second.get();
}

World::TransformFollowers& World::followersOf(Transform& transform) { return *followersOf(transform, true); }

void World::unwatchIfUnfollowed(Transform& transform, TransformFollowers& followers) {
    if (!followers.bodies.empty() || !followers.sprites.empty()) return;
    // The transform must let go of the watcher before the record is freed. The followers reference
    // is dead after this, so callers must not use it again.
    transform.setWatcher(nullptr);
    followers_.erase(&transform);
}

void World::TransformFollowers::transformMoved(Transform&, TransformMove move) {
    for (BodyBinding* body : bodies)
        if (!body->moved) {
            body->moved = true;
            world.movedBodies_.push_back(body);
        }
    for (SpriteRenderer* sprite : sprites) sprite->transformMoved(move);
}

std::vector<BodyBinding*> World::takeMovedBodies() {
    std::vector<BodyBinding*> moved;
    moved.swap(movedBodies_);
    // Moves are mostly heard of in the order the bodies joined already.
    const auto joinedEarlier = [](const BodyBinding* a, const BodyBinding* b) { return a->order < b->order; };
    if (!std::is_sorted(moved.begin(), moved.end(), joinedEarlier))
        std::sort(moved.begin(), moved.end(), joinedEarlier);
    // Cleared as the list is handed over, so later moves are queued for the next step. The order
    // by joining makes physics receive poses in the same order whichever transform moved first.
    for (BodyBinding* b : moved) b->moved = false;
    return moved;
}

void World::quit() {
    forEachActive(frameLists_.behaviours, [](Behaviour& b) {
        if (b.enabled && b.awoken_) b.onApplicationQuit();
    });
    // Comes after the scripts' quit handlers, so what they write to the store is flushed too.
    store_->flushBeforeExit();
}

} // namespace starhop
