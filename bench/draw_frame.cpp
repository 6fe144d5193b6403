// The cost of drawing one frame of Level02 with SDL's software renderer into a picture in memory (no
// window, no display needed): the world, the screen's controls and texts, as the player sees them a
// second into the level. Scripts and physics are not counted; bench/level_frames.cpp measures those.
#include "app/Assets.hpp"
#include "game/GameScripts.hpp"
#include "platform/core/World.hpp"

#include <benchmark/benchmark.h>

using namespace starhop;

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr draw::ScreenSize kScreen{1280, 720};

void DrawLevel02Frame(benchmark::State& state) {
    registerGameScripts();
    WorldSettings settings{assetsDirectory(), kFrame};
    World world(settings, Store::openInMemory(), audio::AudioDevice::openSilent(), draw::openHeadlessDrawer(kScreen));
    world.loadSceneNow("Level02");
    InputFrame run;
    run.axis = 1.0f;
    for (int frame = 0; frame < 60; ++frame) world.runFrame(kFrame, run);
    // Two frames in turn: the drawer does not draw again a frame that shows what it showed.
    draw::DrawList frames[2];
    world.buildDrawList(frames[0]);
    world.runFrame(kFrame, run);
    world.buildDrawList(frames[1]);
    auto drawer = draw::openSurfaceDrawer(kScreen, assetsDirectory());
    if (!drawer) {
        state.SkipWithError("no drawing surface (the reason is on stderr)");
        return;
    }
    long drawn = 0;
    for (auto _ : state) drawer->draw(frames[++drawn % 2]);
    state.counters["sprites"] = double(frames[0].world.size());
    state.counters["screen items"] = double(frames[0].ui.size());
}
BENCHMARK(DrawLevel02Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace

BENCHMARK_MAIN();
