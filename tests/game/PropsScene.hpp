#pragma once
// A tiny level for the props' tests: a headless world at the phone's 60 frames a second (or a frame
// time chosen per frame), scenes built from a few pieces, the game's class-wide state reset first,
// and the started sequences read back from the event log.
#include "VectorPrinting.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/World.hpp"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace starhop::propstest {

using nlohmann::json;

constexpr double kFrame = 1.0 / 60.0;

// Frames in that much game time at 60 frames a second.
int framesIn(double seconds);

class PropsScene {
public:
    // frameTime 0 lets each frame choose its own frame time.
    explicit PropsScene(double frameTime = kFrame);
    ~PropsScene();
    PropsScene(const PropsScene&) = delete;
    PropsScene& operator=(const PropsScene&) = delete;

    World& world() { return *world_; }
    // Objects are added in the order given, which is the order their frame steps run in.
    void load(const std::vector<json>& objects);

    void frame(double seconds = kFrame);
    void frames(int count);

    // An object by name, active or not; a missing one throws, which fails the test.
    GameObject& object(const std::string& name) const;
    Vec3 positionOf(const std::string& name) const { return object(name).transform().position(); }
    template <class T> T& script(const std::string& name) const {
        T* part = object(name).getComponent<T>();
        if (!part) throw std::logic_error("\"" + name + "\" lacks the part the test needs");
        return *part;
    }
    // How many sequences of that name the object started in the given frame.
    int startsIn(long frame, const std::string& sequence, const std::string& objectName) const;

private:
    std::filesystem::path folder_;
    std::unique_ptr<World> world_;
    int loads_ = 0;
};

// ---- pieces of scenes

// A falling platform 2 wide and 0.5 high, on a kinematic body, centred at (x, y).
json fallingPlatform(const std::string& name, float x, float y, const json& fields);
// A shuttling platform 2 wide and 0.5 high, on a kinematic body, at (x, y), tagged "PlatformMoving".
json shuttlingPlatform(const std::string& name, float x, float y, const json& fields);
// A platform swinging between two points, at (x, y) in the scene file.
json swingingPlatform(const std::string& name, float x, float y, const json& fields);
// An object with a rotator whose rotationManager is the object with id spinner.
json rotator(const std::string& name, const std::string& spinner, int speed);
// A plain object to point at, with an id, a position and a rotation.
json marker(const std::string& id, Vec3 position, Vec3 rotation = {});
// A dynamic 0.5 box with a tag, standing in for the character when tagged "Player".
json fallingBox(const std::string& name, const std::string& tag, float x, float y);
// Solid ground whose top is at y = top.
json groundAt(float top);

} // namespace starhop::propstest
