#pragma once
// The running game: the objects of the active scene (and those kept across scene loads), the frame
// in its fixed order, time, physics, audio, the store, input and drawing.
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/FrameLists.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/PointerControls.hpp"
#include "platform/core/RandomSource.hpp"
#include "platform/core/Sequence.hpp"
#include "platform/core/SpriteViews.hpp"
#include "platform/draw/DrawList.hpp"
#include "platform/draw/Drawer.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/store/Store.hpp"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace starhop {

class Behaviour;
class EventLog;
class SpriteRenderer;
class SceneLoader;
class UiElement;
struct ObjectTemplate;

#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

struct WorldSettings {
    std::string assetsDir;
    // Forced frame time for deterministic runs; 0 uses the measured frame time.
    double fixedFrameTime = 0.0;
    // The run's seed: every scene load seeds the random source from it, so a run replays exactly.
    uint32_t randomSeed = 0;
    // The game clock before the first frame: a level's run replayed alone starts where the clock
    // stood when the level was entered, so the platforms that swing on the clock swing the same.
    double startClock = 0.0;
    // A script starting a sequence by a name it never defined (a misspelt name) stops the game with
    // the reason, as a debug build does; otherwise the line is said once and the start is skipped.
    bool stopOnUnknownSequence = kDebugBuild;
    // The screen's edges the device keeps for itself (pixels).
    draw::Insets safeArea = {};
};

struct BodyBinding; // physics glue, see Physics2D.hpp

class World {
public:
    static constexpr float kFixedStep = 0.02f;      // physics runs at 50 Hz
    static constexpr int kMaxStepsPerFrame = 8;     // a stalled frame does not spiral

    World(WorldSettings settings, std::unique_ptr<Store> store, std::unique_ptr<audio::AudioDevice> audio,
          std::unique_ptr<draw::Drawer> drawer);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the game's scripts talk to (one at a time).
    static World& current();
    static World* currentOrNull();

    // --- scene runtime ---
    // Loads a scene now, replacing the current one (objects kept across loads stay). Throws
    // SceneError for a broken scene file.
    void loadSceneNow(const std::string& nameOrPath);
    // Asks for a scene load at the end of the frame.
    void loadScene(const std::string& name) { pendingScene_ = name; }
    const std::string& activeSceneName() const { return sceneName_; }
    // Changes each time a scene is loaded.
    long activeSceneId() const { return sceneId_; }
    // Scenes loaded from now on draw as those of a run started with this seed: the next one as
    // its first scene, and so on.
    void drawFromSeed(uint32_t seed);
    // The seed of the active scene's draws: a run given it draws the same in its first scene.
    uint32_t activeSceneSeed() const { return sceneSeed_; }
    // The game clock when the active scene was loaded, before its first frame.
    double activeSceneClock() const { return sceneClock_; }
    bool sceneExists(const std::string& name) const;

    GameObject* findWithTag(const std::string& tag) const;
    GameObject* findByName(const std::string& name) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    // A copy of a template at a position, with no rotation; its creation step has run on return.
    GameObject* instantiate(const ObjectTemplate& objectTemplate, Vec3 position);
    const ObjectTemplate& loadTemplate(const std::string& name);
    // Destruction takes effect at the end of the frame, children included.
    void destroy(GameObject* object);
    void keepAcrossScenes(GameObject* object);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Adds a tree of freshly built objects (root first) to the world and runs their creation steps.
    void adopt(std::vector<std::unique_ptr<GameObject>> tree);

    // --- time ---
    float deltaTime() const { return float(deltaTime_); }
    double clock() const { return clock_; }
    long frameCount() const { return frame_; }
    int targetFrameRate = 60;

    // --- pause ---
    // A paused game keeps taking input and drawing, but its time stands still: no clock, no physics
    // steps, no sequence waits running out, and presses of the on-screen controls do nothing.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    // --- the frame ---
    void runFrame(double measuredSeconds, const InputFrame& input);
    void buildDrawList(draw::DrawList& list);
    void quit(); // application quit: every script's quit step, then the store's last flush
    // A script asks the application to close, as if the player had closed its window.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- services ---
    // Every random draw of the game comes from here; it is seeded afresh at each scene load.
    RandomSource& random() { return random_; }
    physics::PhysicsWorld& physics() { return *physics_; }
    audio::AudioDevice& audio() { return *audio_; }
    Store& store() { return *store_; }
    draw::Drawer& drawer() { return *drawer_; }
    EventLog& events() { return *events_; }
    const WorldSettings& settings() const { return settings_; }
    bool debugOverlay = false;
    // Horizontal axis from keys, controller or an input file, for the on-screen joystick.
    float inputAxis() const { return axis_; }
    // True in a frame whose input pressed Back.
    bool backPressed() const { return backPressed_; }
    // True from a key or controller press until the next finger (or mouse press) on the screen.
    bool keysInUse() const { return keysInUse_; }
    // What the pointers did to the screen controls in the latest frame (for recording a run).
    const PointerControls& pointerControls() const { return pointerControls_; }
    // The input the latest frame was fed (for recording a run).
    const InputFrame& latestInput() const { return latestInput_; }

    // --- engine internals used by components ---
    void startSequence(Behaviour& owner, const std::string& name, Sequence sequence);
    // A script asked for a sequence it has no definition of: throws std::logic_error when the
    // settings say stop, otherwise writes the reason to stderr the first time.
    void unknownSequence(const Behaviour& owner, const std::string& name);
    void registerBody(BodyBinding* binding);
    void unregisterBody(BodyBinding* binding);
    void objectActivated(GameObject& object, bool active);
    // The object's tag changed from the one given.
    void tagChanged(GameObject& object, const std::string& was);
    // A component added to an object that is already in the world joins the frame's lists.
    void componentAdded(Component& component, std::size_t index);
    // Screen elements of active objects in drawing order (later ones on top).
    std::vector<UiElement*> uiElementsInDrawOrder() const;

private:
    struct RunningSequence {
        Sequence::Handle handle;
        ObjectId owner;
        std::string name;
    };

    void awakeObject(GameObject& object);
    void runStartSteps();
    void applyFocusChange(const InputFrame& input);
    void applyInput(const InputFrame& input);
    void pressNamedControl(const std::string& tag);
    void fixedStep();
    // What follows a transform: told when it moves, without a look-up per move.
    struct TransformFollowers final : TransformWatcher {
        explicit TransformFollowers(World& w) : world(w) {}
        void transformMoved(Transform& transform, TransformMove move) override;
        World& world;
        std::vector<BodyBinding*> bodies;
        std::vector<SpriteRenderer*> sprites;
    };
    void watchSprite(Component& component, FrameKey key);
    void unwatchSprite(Component& component);
    // The world watches a transform while a body or a sprite follows it.
    TransformFollowers& followersOf(Transform& transform);
    TransformFollowers* followersOf(Transform& transform, bool make);
    void unwatchIfUnfollowed(Transform& transform, TransformFollowers& followers);
    // The bodies whose transforms moved since the last step, in the order they joined the world.
    std::vector<BodyBinding*> takeMovedBodies();
    void dispatchContacts();
    void resumeSequences();
    void destroyPending();
    void removeObject(GameObject* object);
    void unloadScene();

    WorldSettings settings_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<audio::AudioDevice> audio_;
    std::unique_ptr<draw::Drawer> drawer_;
    std::unique_ptr<physics::PhysicsWorld> physics_;
    std::unique_ptr<SceneLoader> loader_;
    std::unique_ptr<EventLog> events_;
    RandomSource random_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    // The objects by tag, each list in the order of objects_: a look-up by tag (the character, every
    // frame) costs the few objects with that tag, not the whole level.
    std::unordered_map<std::string, std::vector<GameObject*>> objectsByTag_;
    std::vector<ObjectId> keptAcrossScenes_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<RunningSequence> sequences_;
    // The bodies and sprites that follow each watched transform; the dynamic bodies in the order they
    // joined, and the bodies whose transforms moved since the last physics step.
    std::unordered_map<const Transform*, std::unique_ptr<TransformFollowers>> followers_;
    std::vector<BodyBinding*> dynamicBodies_;
    std::vector<BodyBinding*> movedBodies_;
    uint64_t nextBodyOrder_ = 1;
    FrameLists frameLists_;
    SpriteViews spriteViews_;
    std::vector<SpriteRenderer*> spritesNearView_; // kept between frames for its memory
    uint64_t nextFrameOrder_ = 1;
    std::string sceneName_;
    std::string pendingScene_;
    long sceneId_ = 0;
    long loadsBeforeSeed_ = 0; // scene loads before the seed in force was given
    uint32_t sceneSeed_ = 0;
    double sceneClock_ = 0.0;

    double deltaTime_ = 0.0;
    double clock_ = 0.0;
    double fixedAccumulator_ = 0.0;
    long frame_ = 0;
    float axis_ = 0.0f;
    bool backPressed_ = false;
    bool keysInUse_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    std::map<long, Ref<UiElement>> pointerCaptures_; // finger (or mouse) -> the element it pressed
    std::set<std::string> unknownSequencesSaid_;     // "Type.name" already reported
    PointerControls pointerControls_;
    InputFrame latestInput_;
};

} // namespace starhop
