// A level entered after other scenes draws from a seed of its own, and its best run is kept with that
// seed: replayed alone, as the leaderboard server replays it, the run meets the same draws and
// reaches the goal at the same time. Level42's rain lets its recorded run through under only some
// seeds: the second scene of a run with seed 3 is one of them, the first scene of seed 3 is not.
#include "game/level/BestRunGhost.hpp"
#include "platform/store/Compression.hpp"
#include "platform/store/Store.hpp"
#include "tests/app/RunReport.hpp"

#include <gtest/gtest.h>

namespace starhop::test {
namespace {

constexpr int kRunSeed = 3;
constexpr int kEntryPressed = 10;

// The level select, then Level42 through its entry, playing its recorded run.
std::string levelSelectThenLevel42() {
    std::string input = std::to_string(kEntryPressed) + " click EntryLevel42\n";
    std::istringstream run(slurp(STARHOP_ASSETS "/runs/Level42.txt"));
    std::string line;
    while (std::getline(run, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        long frame = 0;
        std::string rest;
        if (!(words >> frame)) continue; // comments and the run's own seed
        std::getline(words, rest);
        input += std::to_string(kEntryPressed + frame) + rest + "\n";
    }
    return input;
}

TEST(BestRunAfterLoads, ReplaysAloneToTheSameTime) {
    ScratchDir dir;
    const std::string progress = (dir.path / "progress.db").string();
    {
        auto store = Store::open(progress);
        store->setInt("Level41Jogadas", 1); // Level42's entry opens once Level41 has been entered
    }
    const nlohmann::json played =
        reportOf(runStarhop("--headless --scene LevelSelect --seed " + std::to_string(kRunSeed) + " --frames 1000 --store " +
                            progress + " --input " + dir.write("played.txt", levelSelectThenLevel42())));
    const double time = played["store"]["Level42Best"].get<double>();
    ASSERT_GT(time, 0.0) << "the run reaches the goal under the draws of its scene";

    auto store = Store::open(progress);
    std::string why;
    const auto record = store::unpackBytes(store->getBlob(bestRunInputKey("Level42Best")).value_or(""), 1 << 20, why);
    ASSERT_TRUE(record) << why;
    EXPECT_EQ(record->find("seed " + std::to_string(kRunSeed) + "\n"), std::string::npos)
        << "the level's own seed is kept, not the run's:\n" << *record;
    const std::string kept = dir.write("kept.txt", *record);
    const nlohmann::json alone = reportOf(runStarhop("--headless --scene Level42 --input " + kept));
    EXPECT_EQ(alone["store"]["Level42Best"].get<double>(), time);

    const nlohmann::json runSeed =
        reportOf(runStarhop("--headless --scene Level42 --seed " + std::to_string(kRunSeed) + " --input " + kept));
    EXPECT_EQ(runSeed["store"].value("Level42Best", 0.0), 0.0) << "under the run's own seed the rain stops it";
}

} // namespace
} // namespace starhop::test
