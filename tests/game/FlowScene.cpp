/*
 * Runs whole levels for tests without screen, sound or saved data: a World with an in-memory
 * store, a silent audio device and a headless drawer reads a temporary asset folder made of links
 * to the game's files plus a few test templates. A level is put together as JSON, written into
 * that folder as a scene file and then stepped with a fixed frame time. Tests steer it through a
 * held joystick axis, button clicks and direct moves, and read the outcome from live objects or
 * from the event log.
 */
#include "FlowScene.hpp"

#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/GameScripts.hpp"
#include "game/level/GameManager.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/EventLog.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/ui/Button.hpp"
#include "platform/draw/Drawer.hpp"
#include "platform/store/Store.hpp"

#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace starhop::flowtest {

namespace fs = std::filesystem;

FlowAssets::FlowAssets() {
    std::random_device entropy;
    // The process id and a random number keep test processes running side by side out of each
    // other's folders.
    root_ = fs::temp_directory_path() /
            ("starhop-flow-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
    fs::create_directories(root_ / "scenes");
    // The game's own files are linked, not copied, so the tests always play what the game ships;
    // templates and animations are linked one by one so that tests can add their own beside them.
    for (const auto& entry : fs::directory_iterator(STARHOP_ASSETS_DIR)) {
        std::string name = entry.path().filename().string();
        // Linking these two folders as a whole would make a file written into them land among the
        // game's own assets. The shipped scenes are left out altogether, since the scenes folder
        // holds what tests write.
        if (name == "templates" || name == "animations") {
            fs::create_directories(root_ / name);
            for (const auto& file : fs::directory_iterator(entry.path()))
                fs::create_symlink(file.path(), root_ / name / file.path().filename());
        } else if (name != "scenes") {
            fs::create_directory_symlink(entry.path(), root_ / name);
        }
    }
    // A name and a tag are enough here: these templates have no components and serve to be
    // created, found and counted.
    auto addTemplate = [this](const char* name, const char* tag) {
        write(std::string("templates/") + name + ".json", json{{"name", name}, {"tag", tag}}.dump());
    };
    addTemplate(kCrateTemplate, "ObjectDestroy");
    addTemplate(kSparkleTemplate, "EffectsTag");
    addTemplate(kBurstTemplate, "EffectsTag");
    addTemplate(kLeftoverTemplate, "FxTemporaire");
}

FlowAssets::~FlowAssets() {
    // The error code overload keeps a failed clean-up from throwing out of a destructor. Links are
    // removed without following them, so the game's files stay.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

// The folder must already exist, since opening a stream creates no directories. The path must not
// name a linked file, because writing would go through the link to its target.
std::string FlowAssets::write(const std::string& relative, const std::string& text) const {
    fs::path path = root_ / relative;
    std::ofstream(path) << text;
    return path.string();
}

FlowScene::FlowScene(double frameTime) : frameTime_(frameTime) {
    registerGameScripts();
    // Static fields such as the death count outlive a world, so they are cleared before the new
    // one is built; otherwise one test's deaths would show up in the next.
    StaticFields::instance().resetAll();
    world_ = std::make_unique<World>(WorldSettings{assets_.dir(), frameTime}, Store::openInMemory(),
                                     audio::AudioDevice::openSilent(), draw::openHeadlessDrawer());
    world_->events().enabled = true;
}

FlowScene::~FlowScene() {
    // The world goes first, while the asset folder it was opened on still exists.
    world_.reset();
}

std::string FlowScene::sceneFile(const json& scene) {
    return assets_.write("scenes/flow" + std::to_string(++loads_) + ".json", scene.dump(2));
}

void FlowScene::frame(InputFrame input) {
    // The held joystick replaces whatever axis the caller put in; the rest of the input passes
    // through.
    input.axis = axis_;
    world_->runFrame(frameTime_, input);
}

void FlowScene::frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

int FlowScene::framesIn(double seconds) const {
    // Rounds to the nearest frame: at 60 frames a second 1.48 s is 88.8 and gives 89, where
    // cutting off would give 88.
    return int(std::lround(seconds / frameTime_));
}

// Looks the control up at each call, so it also finds buttons created again after a death. The
// click happens at once, between frames.
void FlowScene::press(const std::string& controlTag) {
    GameObject* control = world_->findWithTag(controlTag);
    Button* button = control ? control->getComponent<Button>() : nullptr;
    if (!button) throw std::logic_error("no on-screen control tagged " + controlTag);
    button->click();
}

// The reference belongs to the present character; fetch it again after a death.
Rigidbody2D& FlowScene::body() const {
    GameObject* player = character();
    Rigidbody2D* body = player ? player->getComponent<Rigidbody2D>() : nullptr;
    if (!body) throw std::logic_error("no live character with a body");
    return *body;
}

GameManager& FlowScene::level() const {
    GameObject* controller = world_->findWithTag("GameController");
    GameManager* manager = controller ? controller->getComponent<GameManager>() : nullptr;
    if (!manager) throw std::logic_error("no level controller in the scene");
    return *manager;
}

void FlowScene::moveCharacterTo(Vec2 position) {
    GameObject* player = character();
    if (!player) throw std::logic_error("no live character to move");
    player->transform().setPosition({position.x, position.y, 0.0f});
}

// Names come in the order of the log, so tests can check the order of creation too.
std::vector<std::string> FlowScene::createdIn(long frame) const {
    std::vector<std::string> names;
    for (const auto& event : world_->events().events())
        if (event.frame == frame && event.type == "create") names.push_back(event.detail.value("name", ""));
    return names;
}

std::vector<LoggedEvent> FlowScene::eventsOf(const std::string& type) const {
    std::vector<LoggedEvent> out;
    for (const auto& event : world_->events().events())
        if (event.type == type) out.push_back(event);
    return out;
}

// ---- pieces

json flowLevel(const std::string& sceneName, std::vector<json> extraObjects, const json& managerFields) {
    json controls = gametest::controls();
    // The manager's canvasMove field refers to the controls by this id.
    controls["id"] = "controls";
    json fields = {{"player_objeto", "Player"},
                   {"prefabJoystick", "CanvasJoystick"},
                   {"effect_start", kSparkleTemplate},
                   {"canvasMove", "controls"},
                   {"displaytmp", "clock"},
                   {"objetosInstanciar", {kCrateTemplate}},
                   {"posicoes_objetos", {"crateSpot"}},
                   {"posicoes_player", {0, 0, 0, kDestination.x, kDestination.y, 0}}};
    // A caller's field replaces the default of the same name entirely, lists included; other
    // defaults stay.
    fields.update(managerFields);
    json spot = marker("CrateSpot", "Untagged", 5.0f, 3.0f);
    spot["id"] = "crateSpot";
    std::vector<json> objects = {gametest::flatGround(-20, 60),
                                 gametest::character(kStart.x, kStart.y, {{"effect", kBurstTemplate}}),
                                 controls,
                                 gametest::levelController(fields),
                                 gametest::label("clock"),
                                 spot};
    for (auto& extra : extraObjects)
        objects.push_back(std::move(extra));
    return gametest::scene(sceneName, objects);
}

json triggerZone(const std::string& name, const std::string& tag, float x, float y, float width,
                 float height) {
    return {{"name", name},
            {"tag", tag},
            {"layer", "Trigger"},
            {"position", {x, y}},
            {"components", {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {width, height}}}}}};
}

// Has no components, so it neither collides nor draws; it is there for its name, tag and place.
json marker(const std::string& name, const std::string& tag, float x, float y) {
    return {{"name", name}, {"tag", tag}, {"position", {x, y}}};
}

} // namespace starhop::flowtest
