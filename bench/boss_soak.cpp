// An hour of the third boss's fight, headless at 1/60 s a frame, with the character dying again and
// again under the attacks and the rain (it runs back and forth and jumps now and then, but never
// touches a switch, so the fight never ends). Prints the object count and the resident memory every
// ten minutes of play: both must stay flat, whatever the deaths, rains and swaps leave behind.
#include "app/Assets.hpp"
#include "game/GameScripts.hpp"
#include "game/player/ControlButtons.hpp"
#include "platform/core/EventLog.hpp"
#include "platform/core/World.hpp"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace starhop;

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr long kFramesPerMinute = 60 * 60;
constexpr long kMinutes = 60;

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

InputFrame inputFor(long frame) {
    InputFrame input;
    input.axis = (frame / 100) % 2 == 0 ? 0.0f : ((frame / 200) % 2 == 0 ? 1.0f : -1.0f);
    if (frame % 70 == 0) input.controlPresses = {kJumpButton.tag};
    return input;
}

long deathsSoFar(World& world) {
    long deaths = 0;
    for (const auto& e : world.events().events())
        if (e.type == "sequence" && e.detail.value("name", "") == "DeadRestart") ++deaths;
    world.events().clear();
    return deaths;
}
} // namespace

int main() {
    registerGameScripts();
    WorldSettings settings{assetsDirectory(), kFrame};
    settings.randomSeed = 1;
    World world(settings, Store::openInMemory(), audio::AudioDevice::openSilent(),
                draw::openHeadlessDrawer());
    world.events().enabled = true; // counted and cleared every frame, so the log itself stays empty
    world.loadSceneNow("BossScene03");
    const auto began = std::chrono::steady_clock::now();
    long deaths = 0, frame = 0;
    std::printf("minute  objects  resident_KiB  deaths\n");
    for (long minute = 1; minute <= kMinutes; ++minute) {
        for (long i = 0; i < kFramesPerMinute; ++i) {
            world.runFrame(kFrame, inputFor(++frame));
            deaths += deathsSoFar(world);
        }
        if (minute == 1 || minute % 10 == 0)
            std::printf("%6ld  %7zu  %12ld  %6ld\n", minute, world.objects().size(), residentKiB(), deaths);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("one hour of play in %.1f s (%.1f us a frame)\n", seconds, seconds * 1e6 / double(frame));
    return 0;
}
