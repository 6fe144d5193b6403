/*
 * Runs a world without window or sound for one test, from scenes written to a temporary folder or
 * taken from the game's assets. Each load also adds a small watcher object to the world, and the
 * step counting and velocity queries read from it, so they throw until a scene has been loaded.
 * Frames carry the stored joystick value, and button presses happen between them. The character
 * and the controller are looked up anew at each call, so a test gets the live one after a respawn.
 */
#include "GamePlay.hpp"

#include "game/GameScripts.hpp"
#include "game/level/GameManager.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Button.hpp"
#include "platform/draw/Drawer.hpp"
#include "platform/store/Store.hpp"

#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace starhop::gametest {

namespace {
// Counts physics steps and notes the character's velocity as the scripts leave it for each one.
// It joins the world after the scene, so its physics step runs after the character's.
class StepWatch : public Behaviour {
public:
    int steps = 0;
    Vec2 velocity;

    // The count goes up even when no character is alive, so physicsStep can still finish while one
    // is waiting to respawn; the velocity is then noted as zero.
    void fixedUpdate() override {
        ++steps;
        GameObject* player = World::current().findWithTag("Player");
        Rigidbody2D* body = player ? player->getComponent<Rigidbody2D>() : nullptr;
        velocity = body ? body->velocity() : Vec2{};
    }
};

StepWatch* findWatch(const World& world) {
    for (auto& object : world.objects())
        if (auto* watch = object->getComponent<StepWatch>()) return watch;
    return nullptr;
}

StepWatch& watchOf(const World& world) {
    StepWatch* watch = findWatch(world);
    if (!watch) throw std::logic_error("no scene loaded yet");
    return *watch;
}

// The world takes ownership of the tree, so the watch is later found by searching the world's
// objects and no pointer to it is kept here.
void addWatch(World& world) {
    std::vector<std::unique_ptr<GameObject>> tree;
    tree.push_back(std::make_unique<GameObject>("StepWatch"));
    tree.back()->addComponent(std::make_unique<StepWatch>(), "StepWatch");
    world.adopt(std::move(tree));
}

// The reference belongs to the character alive at this moment; ask again after a death or a load
// instead of keeping it.
template <class T> T& partOfCharacter(World& world) {
    GameObject* player = world.findWithTag("Player");
    if (!player) throw std::logic_error("no live character in the scene");
    T* part = player->getComponent<T>();
    if (!part) throw std::logic_error("the character lacks a part the test needs");
    return *part;
}
} // namespace

// Scripts are registered and class-wide state is reset before the world exists, so nothing left by
// an earlier test in the same process reaches it. The process id and a random number keep the
// folders of tests running side by side apart.
GamePlay::GamePlay(double frameTime, draw::ScreenSize screen) {
    registerGameScripts();
    StaticFields::instance().resetAll();
    std::random_device entropy;
    folder_ = std::filesystem::temp_directory_path() /
              ("starhop-gametests-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
    std::filesystem::create_directories(folder_);
    world_ = std::make_unique<World>(WorldSettings{STARHOP_ASSETS_DIR, frameTime}, Store::openInMemory(),
                                     audio::AudioDevice::openSilent(), draw::openHeadlessDrawer(screen));
}

// The world goes first, while its scene files still exist. The error_code form of remove_all
// reports a failure without throwing, which a destructor must not do.
GamePlay::~GamePlay() {
    world_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void GamePlay::load(const nlohmann::json& sceneFile) {
    std::filesystem::path path = folder_ / ("scene" + std::to_string(++loads_) + ".json");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the world reads it.
    std::ofstream(path) << sceneFile.dump(2);
    world_->loadSceneNow(path.string());
    addWatch(*world_);
}

void GamePlay::loadAssetScene(const std::string& name) {
    world_->loadSceneNow(name);
    addWatch(*world_);
}

// An axis set in the input by the caller is overwritten; use setJoystick. The time passed is
// kPhoneFrame whatever the constructor received, so a test that picks its own frame times calls
// runFrame on world().
void GamePlay::frame(InputFrame input) {
    input.axis = axis_;
    world_->runFrame(kPhoneFrame, input);
}

void GamePlay::frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

// Rounds to the nearest frame, since the division can fall just below a whole number and cutting
// it off would lose a frame: 0.5 s gives 30.
int GamePlay::framesIn(double seconds) {
    return int(std::lround(seconds / kPhoneFrame));
}

// A frame of 1/60 s is shorter than a physics step of 0.02 s, so some frames run no step: six
// frames cover five. The loop therefore waits for the watch's count to change, and needs a scene
// in which game time moves on. More than one step in a frame throws, because the state between
// them could not be seen.
void GamePlay::physicsStep() {
    StepWatch& watch = watchOf(*world_);
    int before = watch.steps;
    while (watch.steps == before)
        frame();
    if (watch.steps != before + 1) throw std::logic_error("a frame ran more than one physics step");
}

void GamePlay::physicsSteps(int count) {
    for (int i = 0; i < count; ++i)
        physicsStep();
}

void GamePlay::press(const std::string& controlTag) {
    GameObject* control = world_->findWithTag(controlTag);
    Button* button = control ? control->getComponent<Button>() : nullptr;
    if (!button) throw std::logic_error("no on-screen control tagged " + controlTag);
    button->click();
}

int GamePlay::stepsRun() const {
    return watchOf(*world_).steps;
}

// Zero also when no step has run yet or no character was alive in the latest one.
Vec2 GamePlay::velocityGivenToLastStep() const {
    return watchOf(*world_).velocity;
}

Zorv_MovementPlayer& GamePlay::character() {
    return partOfCharacter<Zorv_MovementPlayer>(*world_);
}
Rigidbody2D& GamePlay::body() {
    return partOfCharacter<Rigidbody2D>(*world_);
}
Animator& GamePlay::animator() {
    return partOfCharacter<Animator>(*world_);
}

GameManager& GamePlay::level() {
    GameObject* controller = world_->findWithTag("GameController");
    GameManager* manager = controller ? controller->getComponent<GameManager>() : nullptr;
    if (!manager) throw std::logic_error("no level controller in the scene");
    return *manager;
}

} // namespace starhop::gametest
