#pragma once
// A tiny level for the hazards' and trigger props' tests: the game's assets plus the tests' own
// templates (bullets, effects) in a scratch folder, a headless world at 64 frames a second so that
// countdowns and waits land on whole frames exactly, the class-wide state of a fresh launch, and
// every event logged. The character is a stand-in: a box tagged "Player" that the test moves by hand.
#include "FlowScene.hpp"

#include "platform/core/EventLog.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/World.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace starhop::hazardtest {

using nlohmann::json;

// A frame of 1/64 s: every sum of frames is exact in floating point.
constexpr double kFrame = 1.0 / 64.0;
constexpr int kFramesPerSecond = 64;

class HazardScene {
public:
    explicit HazardScene(double frameTime = kFrame, uint32_t seed = 1);
    ~HazardScene();
    HazardScene(const HazardScene&) = delete;
    HazardScene& operator=(const HazardScene&) = delete;

    World& world() { return *world_; }
    // A template of the test's own, written before the scene that uses it loads.
    void addTemplate(const std::string& name, const json& data);
    // An animation state machine of the test's own.
    void addAnimation(const std::string& name, const json& data);
    // Loads a scene of these objects, in this order; throws SceneError when it is refused.
    void load(const std::vector<json>& objects);
    void frame();
    void frames(int count);
    long frameNumber() const { return world_->frameCount(); }

    GameObject* find(const std::string& name) const;
    GameObject& object(const std::string& name) const;
    template <class T> T& script(const std::string& name) const {
        T* part = object(name).getComponent<T>();
        if (!part) throw std::logic_error("\"" + name + "\" lacks the part the test needs");
        return *part;
    }
    // Live objects of that name.
    std::vector<GameObject*> all(const std::string& name) const;
    void moveTo(const std::string& name, Vec2 position);
    // Events of a type, optionally only those of one frame.
    std::vector<LoggedEvent> eventsOf(const std::string& type) const;
    std::vector<LoggedEvent> eventsOf(const std::string& type, long frame) const;
    // Frames in which an object of that name was created.
    std::vector<long> creationFrames(const std::string& name) const;

private:
    flowtest::FlowAssets assets_;
    double frameTime_;
    std::unique_ptr<World> world_;
    int loads_ = 0;
};

// ---- pieces

// The stand-in character: a 0.5 box on a kinematic body, tagged "Player", on the Player layer.
json hero(float x, float y);
// A level controller whose audio source is the shared effects source.
json effectsController();
// A 1 x 1 static trigger carrying the tag, centred at (x, y).
json tagged(const std::string& name, const std::string& tag, float x, float y);
// A bullet template: a small kinematic trigger tagged "Obstaculo" on the Bullet layer, with the
// script given by type and fields.
json bulletTemplate(const std::string& name, const std::string& type, const json& fields);
// A plain template (an effect, a bullet without script) carrying a name only.
json plainTemplate(const std::string& name);
// An object with one script.
json withScript(const std::string& name, float x, float y, const std::string& type, const json& fields);

} // namespace starhop::hazardtest
