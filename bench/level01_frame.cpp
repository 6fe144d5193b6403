// The cost of one frame of Level01 (scripts and physics, no drawing): the character runs back and
// forth across the first stretch of the level, jumping now and then, at a fixed 1/60 s frame.
#include "app/Assets.hpp"
#include "game/GameScripts.hpp"
#include "game/player/ControlButtons.hpp"
#include "platform/core/World.hpp"

#include <benchmark/benchmark.h>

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

void Level01Frame(benchmark::State& state) {
    registerGameScripts();
    WorldSettings settings{assetsDirectory(), kFrame};
    World world(settings, Store::openInMemory(), audio::AudioDevice::openSilent(), draw::openHeadlessDrawer());
    world.loadSceneNow("Level01");
    long frame = 0;
    for (auto _ : state) world.runFrame(kFrame, inputFor(++frame));
    state.counters["frames"] = double(frame);
}
BENCHMARK(Level01Frame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The same frame plus building what would be drawn, for the budget of a phone's frame.
void Level01FrameWithDrawList(benchmark::State& state) {
    registerGameScripts();
    WorldSettings settings{assetsDirectory(), kFrame};
    World world(settings, Store::openInMemory(), audio::AudioDevice::openSilent(), draw::openHeadlessDrawer());
    world.loadSceneNow("Level01");
    draw::DrawList list;
    long frame = 0;
    for (auto _ : state) {
        world.runFrame(kFrame, inputFor(++frame));
        world.buildDrawList(list);
        benchmark::DoNotOptimize(list.world.size());
    }
}
BENCHMARK(Level01FrameWithDrawList)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
} // namespace

BENCHMARK_MAIN();
