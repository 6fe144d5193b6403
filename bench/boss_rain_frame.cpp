// The cost of one frame of the third boss's fight with its whole rain falling (scripts and physics,
// no drawing): only the frames of its rain attacks are measured, each carrying the 16 bullets along
// with the boss and the character running back and forth under them; the fight between two rains
// plays untimed.
#include "app/Assets.hpp"
#include "game/GameScripts.hpp"
#include "game/hazards/InstantiateBulletScriptThree.hpp"
#include "platform/core/World.hpp"

#include <benchmark/benchmark.h>

using namespace starhop;

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr long kLeg = 90;

InputFrame inputFor(long frame) {
    InputFrame input;
    input.axis = (frame / kLeg) % 2 == 0 ? 1.0f : -1.0f;
    return input;
}

long rainBullets(const World& world) {
    long count = 0;
    for (const auto& object : world.objects())
        if (object->name() == "RainDrop" && !object->destroyRequested()) ++count;
    return count;
}

// Plays on (up to ten minutes) until the boss lets its rain fall.
bool playUntilRain(World& world, long& frame) {
    for (long i = 0; i < 36000 && !InstantiateBulletScriptThree::statusInstantiate; ++i)
        world.runFrame(kFrame, inputFor(++frame));
    return InstantiateBulletScriptThree::statusInstantiate;
}

void ThirdBossRainFrame(benchmark::State& state) {
    registerGameScripts();
    WorldSettings settings{assetsDirectory(), kFrame};
    settings.randomSeed = 1;
    World world(settings, Store::openInMemory(), audio::AudioDevice::openSilent(),
                draw::openHeadlessDrawer());
    world.loadSceneNow("BossScene03");
    long frame = 0;
    for (auto _ : state) {
        if (!InstantiateBulletScriptThree::statusInstantiate) {
            state.PauseTiming();
            if (!playUntilRain(world, frame)) {
                state.SkipWithError("the third boss stopped raining");
                break;
            }
            state.ResumeTiming();
        }
        world.runFrame(kFrame, inputFor(++frame));
    }
    state.counters["rain"] = double(rainBullets(world));
    state.counters["objects"] = double(world.objects().size());
}
} // namespace

BENCHMARK(ThirdBossRainFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_MAIN();
