// libFuzzer target: any bytes as a scene file, loaded with the game's own scripts and templates and
// then played for a few frames, so what the loader lets through also meets physics and the scripts.
// A refusal (SceneError) is the expected outcome for nearly every input; anything else that stops
// the program is a find.
#include "app/Assets.hpp"
#include "game/GameScripts.hpp"
#include "platform/core/SceneError.hpp"
#include "platform/core/World.hpp"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Frames played after a successful load: enough for every start step, a few physics steps and the
// first contacts.
constexpr int kFramesPlayed = 5;

starhop::World& fuzzWorld() {
    static std::unique_ptr<starhop::World> world = [] {
        starhop::registerGameScripts();
        starhop::WorldSettings settings;
        settings.assetsDir = starhop::assetsDirectory();
        settings.fixedFrameTime = 1.0 / 60.0;
        return std::make_unique<starhop::World>(settings, starhop::Store::openInMemory(),
                                                starhop::audio::AudioDevice::openSilent(),
                                                starhop::draw::openHeadlessDrawer());
    }();
    return *world;
}

const std::string& scenePath() {
    static const std::string path = "/tmp/starhop-fuzz-scene-" + std::to_string(::getpid()) + ".json";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    starhop::World& world = fuzzWorld();
    std::ofstream(scenePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    try {
        world.loadSceneNow(scenePath());
        for (int frame = 0; frame < kFramesPlayed; ++frame)
            world.runFrame(1.0 / 60.0, {});
    } catch (const starhop::SceneError&) {
    }
    return 0;
}
