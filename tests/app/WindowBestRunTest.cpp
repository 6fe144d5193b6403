// A level played in the window as a player plays it (no recording asked for, no frame time given)
// keeps a best run that replays headless to the same time, as the leaderboard server replays it, and
// queues it for the leaderboard: the desktop game plays every frame at the 1/60 s of the replays.
#include "RunBinary.hpp"

#include "app/WindowGame.hpp"
#include "game/level/BestRunGhost.hpp"
#include "platform/core/World.hpp"
#include "platform/services/ScoreQueue.hpp"
#include "platform/store/Compression.hpp"
#include "platform/store/Store.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace starhop::test {
namespace {

// The frames of Level01's recorded run that press jump; the stick is held right from the first.
std::set<long> recordedJumps() {
    std::set<long> jumps;
    std::istringstream run(slurp(STARHOP_ASSETS "/runs/Level01.txt"));
    std::string line;
    while (std::getline(run, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        long frame = 0;
        std::string control;
        if (words >> frame >> control && control == "jump") jumps.insert(frame);
    }
    return jumps;
}

void push(SDL_Event e) {
    SDL_PushEvent(&e);
}

// Just past the goal (at about frame 646), when the completion has kept the run.
constexpr long kFrames = 700;

TEST(WindowBestRun, ReplaysHeadlessToTheSameTimeAndIsQueued) {
    ScratchDir dir;
    const std::string progress = (dir.path / "progress.db").string();
    const pid_t child = ::fork();
    if (child == 0) {
        Options options;
        options.scene = "Level01";
        options.frames = kFrames;
        options.storeFile = progress;
        WindowGame game;
        if (!game.start(options)) ::_exit(3);
        const std::set<long> jumps = recordedJumps();
        for (long frame = 1; frame <= kFrames; ++frame) {
            SDL_Event e{};
            if (frame == 1) {
                e.type = SDL_CONTROLLERAXISMOTION;
                e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
                e.caxis.value = 32767;
                push(e);
            }
            if (jumps.count(frame)) {
                e = {};
                e.type = SDL_KEYDOWN;
                e.key.keysym.sym = SDLK_SPACE;
                push(e);
            }
            game.frame();
        }
        game.finish();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    auto store = Store::open(progress);
    const float best = store->getFloat("Level01Best");
    ASSERT_GT(best, 0.0f) << "the window run reaches the goal";
    std::string why;
    const auto record =
        store::unpackBytes(store->getBlob(bestRunInputKey("Level01Best")).value_or(""), 1 << 20, why);
    ASSERT_TRUE(record) << why;
    EXPECT_NE(record->find("dt 0.016666666666666666\n"), std::string::npos) << *record;
    const std::vector<PendingScore> queued = pendingScores(*store);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].run, *record);
    EXPECT_EQ(queued[0].time, double(best));

    const BinaryRun replay =
        runStarhop("--headless --scene Level01 --input " + dir.write("kept.txt", *record));
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_EQ(nlohmann::json::parse(replay.out)["store"]["Level01Best"].get<double>(), double(best));
}

} // namespace
} // namespace starhop::test
