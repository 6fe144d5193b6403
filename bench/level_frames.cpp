// The cost of one frame of each shipped level (scripts, physics and the draw list, no pixels), and of
// a copy of Level02 ten times as long (made by tools/multiply_level.py at build time): a frame should
// cost what moves and what is on screen, not what the whole level holds. The character runs back and
// forth across the first stretch of the level, jumping now and then, at a fixed 1/60 s frame.
#include "app/Assets.hpp"
#include "game/GameScripts.hpp"
#include "game/player/ControlButtons.hpp"
#include "platform/core/World.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <regex>

using namespace starhop;

namespace {
constexpr double kFrame = 1.0 / 60.0;
// Frames the character runs one way before turning, and how often it jumps.
constexpr long kLeg = 90;
constexpr long kJumpEvery = 45;

InputFrame inputFor(long frame) {
    InputFrame input;
    input.axis = (frame / kLeg) % 2 == 0 ? 1.0f : -1.0f;
    if (frame % kJumpEvery == 0) input.controlPresses = {kJumpButton.tag};
    return input;
}

void LevelFrame(benchmark::State& state, const std::string& scene) {
    registerGameScripts();
    WorldSettings settings{assetsDirectory(), kFrame};
    World world(settings, Store::openInMemory(), audio::AudioDevice::openSilent(), draw::openHeadlessDrawer());
    world.loadSceneNow(scene);
    draw::DrawList list;
    long frame = 0;
    for (auto _ : state) {
        world.runFrame(kFrame, inputFor(++frame));
        world.buildDrawList(list);
        benchmark::DoNotOptimize(list.world.size());
    }
    state.counters["objects"] = double(world.objects().size());
}

// Every scene file named LevelNN, in order.
std::vector<std::string> shippedLevels() {
    std::vector<std::string> levels;
    const std::regex levelName("Level[0-9]+");
    for (const auto& entry : std::filesystem::directory_iterator(assetsDirectory() + "/scenes")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".json" && std::regex_match(name, levelName)) levels.push_back(name);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}
} // namespace

int main(int argc, char** argv) {
    for (const std::string& level : shippedLevels())
        benchmark::RegisterBenchmark(("LevelFrame/" + level).c_str(), LevelFrame, level)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(1.0);
    benchmark::RegisterBenchmark("LevelFrame/Level02x10", LevelFrame, std::string(STARHOP_BENCH_TEN_TIMES_LEVEL))
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(1.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
