/*
 * Turns short JSON descriptions into levels that run without a screen, sound or saved data. The
 * builder functions only return JSON; nothing exists in the world until load() writes the objects
 * to a scene file in a private temporary folder and has the world read it. Tests then step frames
 * and read the result back by object name or from the event log, which records from construction
 * on.
 */
#include "PropsScene.hpp"

#include "GamePlay.hpp"

#include "game/GameScripts.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/EventLog.hpp"
#include "platform/core/Registry.hpp"
#include "platform/draw/Drawer.hpp"
#include "platform/store/Store.hpp"

#include <cmath>
#include <fstream>
#include <random>
#include <unistd.h>

namespace starhop::propstest {

namespace {
// A kBoxSize box resting on a platform has its centre 0.25 + 0.25 = 0.5 above the platform's, the
// height the riding test expects.
constexpr float kPlatformWidth = 2.0f;
constexpr float kPlatformHeight = 0.5f;
constexpr float kBoxSize = 0.5f;

json platformBody(const std::string& name, float x, float y) {
    return {{"name", name},
            {"layer", "Ground"},
            {"position", {x, y}},
            {"components",
             {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
              {{"type", "BoxCollider2D"}, {"size", {kPlatformWidth, kPlatformHeight}}}}}};
}

// Works on its own copy of the object and appends the script after the components already there.
// The type is set last, so a "type" among the fields cannot replace it.
json withScript(json object, const std::string& type, const json& fields) {
    json script = fields;
    script["type"] = type;
    object["components"].push_back(script);
    return object;
}
} // namespace

int framesIn(double seconds) {
    // The quotient can land just under a whole number, where a bare cast would drop a frame, so it
    // is rounded.
    return int(std::lround(seconds / kFrame));
}

PropsScene::PropsScene(double frameTime) {
    registerGameScripts();
    // Statics outlive a world. A test that presets one, such as the death count, must do so after
    // constructing the scene.
    StaticFields::instance().resetAll();
    std::random_device entropy;
    // The process id and a random number keep scenes apart, both between test processes and within
    // one.
    folder_ = std::filesystem::temp_directory_path() /
              ("starhop-props-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
    std::filesystem::create_directories(folder_);
    world_ = std::make_unique<World>(WorldSettings{STARHOP_ASSETS_DIR, frameTime}, Store::openInMemory(),
                                     audio::AudioDevice::openSilent(), draw::openHeadlessDrawer());
    world_->events().enabled = true;
}

PropsScene::~PropsScene() {
    // Members are destroyed after this body, so without the explicit reset the world would outlive
    // its folder.
    world_.reset();
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void PropsScene::load(const std::vector<json>& objects) {
    std::filesystem::path path = folder_ / ("scene" + std::to_string(++loads_) + ".json");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the world reads it.
    std::ofstream(path) << json{{"scene", "PropsLevel"}, {"objects", objects}}.dump(2);
    world_->loadSceneNow(path.string());
}

void PropsScene::frame(double seconds) {
    world_->runFrame(seconds, {});
}

void PropsScene::frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

GameObject& PropsScene::object(const std::string& name) const {
    // With duplicate names the first in the world's order wins.
    for (const auto& candidate : world_->objects())
        if (candidate->name() == name) return *candidate;
    throw std::logic_error("no object named \"" + name + "\"");
}

int PropsScene::startsIn(long frame, const std::string& sequence, const std::string& objectName) const {
    int count = 0;
    for (const LoggedEvent& e : world_->events().events())
        if (e.frame == frame && e.type == "sequence" && e.detail["name"] == sequence &&
            e.detail["object"] == objectName)
            ++count;
    return count;
}

json fallingPlatform(const std::string& name, float x, float y, const json& fields) {
    return withScript(platformBody(name, x, y), "Zorv_DownPlataform", fields);
}

json shuttlingPlatform(const std::string& name, float x, float y, const json& fields) {
    json object = withScript(platformBody(name, x, y), "MoveWithBack", fields);
    object["tag"] = "PlatformMoving";
    return object;
}

json swingingPlatform(const std::string& name, float x, float y, const json& fields) {
    return withScript(platformBody(name, x, y), "PlatformMoveScript", fields);
}

json rotator(const std::string& name, const std::string& spinner, int speed) {
    return {
        {"name", name},
        {"components", {{{"type", "Zorv_RotacaoScript"}, {"rotationManager", spinner}, {"speed", speed}}}}};
}

// The id doubles as the name, so one string serves both a rotator's reference and a lookup through
// object().
json marker(const std::string& id, Vec3 position, Vec3 rotation) {
    return {{"id", id},
            {"name", id},
            {"position", {position.x, position.y, position.z}},
            {"rotation", {rotation.x, rotation.y, rotation.z}}};
}

json fallingBox(const std::string& name, const std::string& tag, float x, float y) {
    return {{"name", name},
            {"tag", tag},
            {"layer", "Player"},
            {"position", {x, y}},
            {"components",
             {{{"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}},
              {{"type", "BoxCollider2D"}, {"size", {kBoxSize, kBoxSize}}}}}};
}

json groundAt(float top) {
    // The box is 1 high, so its centre lies half a unit below the top: top = 0 gives a box from -1
    // to 0.
    return {{"name", "Ground"},
            {"tag", "Ground"},
            {"layer", "Ground"},
            {"position", {0.0f, top - 0.5f}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {40.0f, 1.0f}}}}}};
}

} // namespace starhop::propstest
