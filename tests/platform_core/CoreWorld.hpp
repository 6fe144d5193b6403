#pragma once
// A running world on a fresh assets folder of its own: the test writes the scenes, templates,
// animations and sprite names it needs, loads a scene and runs frames, with no window, sound card
// or progress file.
#include "Probes.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/GridSolids.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/World.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace starhop::core_test {

// Removed with everything in it when the test ends.
class TempAssets {
public:
    TempAssets() {
        std::random_device entropy;
        root_ = std::filesystem::temp_directory_path() /
                ("starhop-core-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
        for (const char* sub : {"scenes", "templates", "animations", "sprites", "sounds"})
            std::filesystem::create_directories(root_ / sub);
    }
    ~TempAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    std::string dir() const { return root_.string(); }
    // Writes text to a file under the assets folder and returns its full path.
    std::string write(const std::string& relative, const std::string& text) const {
        std::string path = (root_ / relative).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string writeScene(const std::string& name, const nlohmann::json& scene) const {
        return write("scenes/" + name + ".json", scene.dump(2));
    }
    void writeTemplate(const std::string& name, const nlohmann::json& objectTemplate) const {
        write("templates/" + name + ".json", objectTemplate.dump(2));
    }
    // The loader only asks whether a sprite exists; drawing is headless.
    void addSprite(const std::string& name) const { write("sprites/" + name + ".txt", ""); }

private:
    std::filesystem::path root_;
};

inline std::unique_ptr<World> makeWorld(const std::string& assetsDir, double frameTime) {
    return std::make_unique<World>(WorldSettings{assetsDir, frameTime}, Store::openInMemory(),
                                   audio::AudioDevice::openSilent(), draw::openHeadlessDrawer());
}

// Base fixture: engine components, the test probes and layers registered, grid solids as the engine
// leaves them, an empty journal, a world at 60 frames a second (tests that need another frame time call startWorld again first).
class CoreWorld : public testing::Test {
protected:
    CoreWorld() {
        registerEngineComponents();
        registerProbes();
        setGridSolids({});
        Journal::clear();
        startWorld(1.0 / 60);
    }

    void startWorld(double frameTime) {
        world_.reset();
        world_ = makeWorld(assets.dir(), frameTime);
    }
    void startWorld(const WorldSettings& settings) {
        world_.reset();
        world_ = std::make_unique<World>(settings, Store::openInMemory(), audio::AudioDevice::openSilent(),
                                         draw::openHeadlessDrawer());
    }

    World& world() { return *world_; }

    // Writes the scene under its "scene" name (or "Test") and loads it.
    void load(nlohmann::json scene) {
        std::string name = scene.value("scene", std::string("Test"));
        world().loadSceneNow(assets.writeScene(name, scene));
    }

    void frames(int count, const InputFrame& input = {}) {
        for (int i = 0; i < count; ++i) world().runFrame(1.0 / 60, input);
    }

    // Inactive objects too, unlike the world's own search.
    GameObject& object(const std::string& name) {
        for (const auto& candidate : world().objects())
            if (candidate->name() == name) return *candidate;
        throw std::runtime_error("no object named " + name);
    }

    template <class T> T& component(const std::string& objectName) {
        T* found = object(objectName).getComponent<T>();
        if (!found) throw std::runtime_error(objectName + " has no such component");
        return *found;
    }

    TempAssets assets;

private:
    std::unique_ptr<World> world_;
};

} // namespace starhop::core_test
