// What distance culling saves on the largest shipped level, Level02: the cost of a frame (scripts,
// physics and the draw list) along the level's recorded run, as shipped and with an
// OptimizationScript that lists the level's still scenery and hazards at a distance a little
// beyond the screen's corners. The run is replayed from its start each time it ends, so both
// measure the same stretch of play, and "runsFinished" says the culled level still plays out.
#include "app/Assets.hpp"
#include "app/InputScript.hpp"
#include "app/RunLimits.hpp"
#include "game/GameScripts.hpp"
#include "game/camera/OptimizationScript.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/World.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <stdexcept>

using namespace starhop;

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kLevel = "Level02";
// The screen's corner is 12.2 units from the camera at 16:9 with 6 units of half height.
constexpr float kCullDistance = 16.0f;
// The recorded run reaches the goal at about frame 2584; replayed from the start after it.
constexpr long kRunFrames = 2650;

InputScript recordedRun() {
    auto text = files::readText(assetsDirectory() + "/runs/" + kLevel + ".txt");
    if (!text) throw std::runtime_error("no recorded run for the level");
    return InputScript::parse(*text);
}

// Nothing in the tree runs a script: scenery and still hazards, which look and act the same
// whenever they come back. Moving platforms keep their own time and must stay on.
bool still(const GameObject& object) {
    for (const auto& component : object.components())
        if (dynamic_cast<const Behaviour*>(component.get())) return false;
    for (const GameObject* child : object.childObjects())
        if (!still(*child)) return false;
    return true;
}

// Every still top object of the level: tiles, decoration, spikes, water. Left out: what plays the
// level, and the ground colliders, which must be there wherever the character appears (a teleport
// puts it far from where the camera still is).
// With movingToo the moving platforms are listed as well: they save more, but a platform switched
// off stops where it is, so the level no longer plays as recorded ("runsFinished" drops).
void addCulling(World& world, bool movingToo) {
    const std::set<std::string> kept = {"MainCamera", "GameController", "Player",
                                        "Portal",     "Teleportation",  "Ground"};
    std::vector<Ref<GameObject>> pieces;
    for (const auto& object : world.objects())
        if (!object->transform().parent() && !kept.count(object->tag()) && (movingToo || still(*object)) &&
            object->name() != "Music")
            pieces.emplace_back(object.get());
    auto holder = std::make_unique<GameObject>("Culling");
    auto culling = std::make_unique<OptimizationScript>();
    culling->_OBJETOS = pieces;
    culling->distanciaMax = kCullDistance;
    holder->addComponent(std::move(culling), "OptimizationScript");
    std::vector<std::unique_ptr<GameObject>> tree;
    tree.push_back(std::move(holder));
    world.adopt(std::move(tree));
}

// A fresh world for each replay: the moving platforms keep time by the game clock from launch,
// and the run was recorded from a launch.
enum class Culling { None, Still, StillAndMoving };

std::unique_ptr<World> startRun(InputScript& run, Culling culling) {
    run = recordedRun();
    const double frameTime = run.frameTime().value_or(kFrame);
    run.timeControlsBy(frameTime);
    WorldSettings settings{assetsDirectory(), frameTime};
    settings.randomSeed = uint32_t(run.seed().value_or(kDefaultSeed));
    auto world = std::make_unique<World>(settings, Store::openInMemory(), audio::AudioDevice::openSilent(),
                                         draw::openHeadlessDrawer());
    world->loadSceneNow(kLevel);
    if (culling != Culling::None) addCulling(*world, culling == Culling::StillAndMoving);
    return world;
}

void LevelAlongItsRun(benchmark::State& state, Culling culling) {
    registerGameScripts();
    InputScript run;
    std::unique_ptr<World> world;
    draw::DrawList list;
    long frame = kRunFrames;
    long finishes = 0, replays = 0, active = 0;
    for (auto _ : state) {
        if (frame >= kRunFrames) {
            state.PauseTiming();
            world.reset();
            world = startRun(run, culling);
            frame = 0;
            ++replays;
            state.ResumeTiming();
        }
        world->runFrame(world->settings().fixedFrameTime, run.frame(++frame));
        world->buildDrawList(list);
        benchmark::DoNotOptimize(list.world.size());
        if (Zorv_MovementPlayer::gameOver) {
            ++finishes;
            frame = kRunFrames;
        }
    }
    for (const auto& object : world->objects())
        active += object->activeInHierarchy() ? 1 : 0;
    state.counters["objects"] = double(world->objects().size());
    state.counters["activeAtTheEnd"] = double(active);
    state.counters["runsFinished"] = replays > 0 ? double(finishes) / double(replays) : 0.0;
}
} // namespace

BENCHMARK_CAPTURE(LevelAlongItsRun, AsShipped, Culling::None)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK_CAPTURE(LevelAlongItsRun, StillPiecesCulled, Culling::Still)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);
BENCHMARK_CAPTURE(LevelAlongItsRun, MovingPiecesCulledToo, Culling::StillAndMoving)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);

BENCHMARK_MAIN();
