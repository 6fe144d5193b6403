#pragma once
// A level for the death, restart and teleport tests, played headless: the game's own assets seen
// through a scratch folder that adds a few templates of the tests' own (a level object to recreate,
// the appearance effect, a leftover effect), a world with an in-memory store and silent audio, the
// class-wide state of a fresh launch, and every event logged.
#include "VectorPrinting.hpp"

#include "platform/core/EventLog.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/World.hpp"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace starhop {
class GameManager;
class Rigidbody2D;
} // namespace starhop

namespace starhop::flowtest {

using nlohmann::json;

// One physics step per frame, so a contact lands in the frame chosen for it.
constexpr double kStepFrame = 0.02;
constexpr double kPhoneFrame = 1.0 / 60.0;

// Templates the scratch assets add to the game's.
constexpr const char* kCrateTemplate = "FlowCrate";       // a level object, tagged "ObjectDestroy"
constexpr const char* kSparkleTemplate = "FlowSparkle";   // the appearance effect, tagged "EffectsTag"
constexpr const char* kBurstTemplate = "FlowBurst";       // the death effect, tagged "EffectsTag"
constexpr const char* kLeftoverTemplate = "FlowLeftover"; // a leftover effect, tagged "FxTemporaire"

// The game's assets plus the tests' templates, in a folder removed when the test ends.
class FlowAssets {
public:
    FlowAssets();
    ~FlowAssets();
    FlowAssets(const FlowAssets&) = delete;
    FlowAssets& operator=(const FlowAssets&) = delete;

    std::string dir() const { return root_.string(); }
    // Writes a file into the folder (a scene, an input file) and returns its path.
    std::string write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path root_;
};

class FlowScene {
public:
    explicit FlowScene(double frameTime = kStepFrame);
    ~FlowScene();
    FlowScene(const FlowScene&) = delete;
    FlowScene& operator=(const FlowScene&) = delete;

    World& world() { return *world_; }
    const FlowAssets& assets() const { return assets_; }
    // Writes a scene into the scratch assets and returns the file's path.
    std::string sceneFile(const json& scene);
    void load(const json& scene) { world_->loadSceneNow(sceneFile(scene)); }

    void setJoystick(float horizontal) { axis_ = horizontal; }
    void frame(InputFrame input = {});
    void frames(int count);
    // Frames in that much game time.
    int framesIn(double seconds) const;
    // Presses an on-screen control (by tag) between frames, the way the touch screen does.
    void press(const std::string& controlTag);

    // The live character, or nullptr.
    GameObject* character() const { return world_->findWithTag("Player"); }
    Rigidbody2D& body() const;
    GameManager& level() const;
    // Puts the character's body at a world position before the next physics step.
    void moveCharacterTo(Vec2 position);

    int count(const std::string& tag) const { return int(world_->findAllWithTag(tag).size()); }
    // Names of the objects created in one frame, in order; and the events of a type so far.
    std::vector<std::string> createdIn(long frame) const;
    std::vector<LoggedEvent> eventsOf(const std::string& type) const;

private:
    FlowAssets assets_;
    double frameTime_;
    std::unique_ptr<World> world_;
    float axis_ = 0.0f;
    int loads_ = 0;
};

// ---- pieces of the tests' levels

// Where the tests' character stands, and where its teleport sends it.
constexpr Vec2 kStart{0.0f, 0.6f};
constexpr Vec2 kDestination{40.0f, 0.6f};

// Ground under both areas, the character, the controls (id "controls") and a level controller
// whose fields make it a complete level: the character and controls templates, the appearance
// effect, one crate to recreate at the object with id "crateSpot", the teleport destination and a
// clock label. managerFields go on top of these.
json flowLevel(const std::string& sceneName, std::vector<json> extraObjects,
               const json& managerFields = json::object());
// A trigger carrying the tag, centred at (x, y).
json triggerZone(const std::string& name, const std::string& tag, float x, float y, float width,
                 float height);
// An object with nothing but a name, a tag and a position.
json marker(const std::string& name, const std::string& tag, float x, float y);

} // namespace starhop::flowtest
