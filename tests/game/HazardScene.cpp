#include "HazardScene.hpp"

#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/GameScripts.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/Registry.hpp"
#include "platform/draw/Drawer.hpp"
#include "platform/store/Store.hpp"

namespace starhop::hazardtest {

// The seed goes into the settings before the world is made, so a test with random behaviour can
// repeat the same run. The class-wide state is reset first for the same reason.
HazardScene::HazardScene(double frameTime, uint32_t seed) : frameTime_(frameTime) {
    registerGameScripts();
    StaticFields::instance().resetAll();
    WorldSettings settings{assets_.dir(), frameTime};
    settings.randomSeed = seed;
    world_ = std::make_unique<World>(settings, Store::openInMemory(), audio::AudioDevice::openSilent(),
                                     draw::openHeadlessDrawer());
    // The event queries below read this log, so it has to be on before the first scene loads.
    world_->events().enabled = true;
}

HazardScene::~HazardScene() {
    // Ends the world in the destructor's body, before any member is destroyed, so the scratch
    // assets are still there while it shuts down.
    world_.reset();
}

void HazardScene::addTemplate(const std::string& name, const json& data) {
    assets_.write("templates/" + name + ".json", data.dump(2));
}

void HazardScene::addAnimation(const std::string& name, const json& data) {
    assets_.write("animations/" + name + ".json", data.dump(2));
}

// Each load writes its own file, hazards1.json, then hazards2.json, but the scene inside is named
// HazardLevel every time.
void HazardScene::load(const std::vector<json>& objects) {
    const std::string path = assets_.write("scenes/hazards" + std::to_string(++loads_) + ".json",
                                           json{{"scene", "HazardLevel"}, {"objects", objects}}.dump(2));
    world_->loadSceneNow(path);
}

void HazardScene::frame() {
    world_->runFrame(frameTime_, {});
}

void HazardScene::frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

// An object asked to be destroyed can still be in the world's list, so it is skipped and counts as
// gone. With several of the same name, the first in the world's order is returned.
GameObject* HazardScene::find(const std::string& name) const {
    for (const auto& candidate : world_->objects())
        if (candidate->name() == name && !candidate->destroyRequested()) return candidate.get();
    return nullptr;
}

GameObject& HazardScene::object(const std::string& name) const {
    if (GameObject* found = find(name)) return *found;
    throw std::logic_error("no object named \"" + name + "\"");
}

// The pointers are borrowed from the world; collect them again after running frames that may
// destroy objects.
std::vector<GameObject*> HazardScene::all(const std::string& name) const {
    std::vector<GameObject*> out;
    for (const auto& candidate : world_->objects())
        if (candidate->name() == name && !candidate->destroyRequested()) out.push_back(candidate.get());
    return out;
}

// Sets the transform directly and puts z at 0, whatever depth the object had.
void HazardScene::moveTo(const std::string& name, Vec2 position) {
    object(name).transform().setPosition({position.x, position.y, 0.0f});
}

std::vector<LoggedEvent> HazardScene::eventsOf(const std::string& type) const {
    std::vector<LoggedEvent> out;
    for (const auto& event : world_->events().events())
        if (event.type == type) out.push_back(event);
    return out;
}

std::vector<LoggedEvent> HazardScene::eventsOf(const std::string& type, long frame) const {
    std::vector<LoggedEvent> out;
    for (const auto& event : eventsOf(type))
        if (event.frame == frame) out.push_back(event);
    return out;
}

// One entry per object created, so three in the same frame give that frame number three times. An
// event without a name reads as "" and is passed over.
std::vector<long> HazardScene::creationFrames(const std::string& name) const {
    std::vector<long> out;
    for (const auto& event : eventsOf("create"))
        if (event.detail.value("name", "") == name) out.push_back(event.frame);
    return out;
}

// ---- pieces

json hero(float x, float y) {
    // Has a body and a collider but no script, so it stays where a test puts it. The box reaches
    // 0.25 from the centre on each side.
    return {{"name", "Hero"},
            {"tag", "Player"},
            {"layer", "Player"},
            {"position", {x, y}},
            {"components",
             {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
              {{"type", "BoxCollider2D"}, {"size", {0.5, 0.5}}}}}};
}

json effectsController() {
    return gametest::levelController();
}

json tagged(const std::string& name, const std::string& tag, float x, float y) {
    // One unit square, reaching 0.5 from its centre. It overlaps the hero when their centres are
    // less than 0.75 apart on both axes.
    return flowtest::triggerZone(name, tag, x, y, 1.0f, 1.0f);
}

json bulletTemplate(const std::string& name, const std::string& type, const json& fields) {
    // Works on a copy of the fields and sets the type last, so a "type" among the fields cannot
    // replace the one asked for. The fields must be a JSON object or null.
    json script = fields;
    script["type"] = type;
    return {{"name", name},
            {"tag", "Obstaculo"},
            {"layer", "Bullet"},
            {"components",
             {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
              {{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.1}},
              script}}};
}

json plainTemplate(const std::string& name) {
    return {{"name", name}};
}

// The object gets no tag, body or collider, so a script that needs one of these cannot be set up
// with this alone.
json withScript(const std::string& name, float x, float y, const std::string& type, const json& fields) {
    json script = fields;
    script["type"] = type;
    return {{"name", name}, {"position", {x, y}}, {"components", {script}}};
}

} // namespace starhop::hazardtest
