// A level entered after other scenes draws from a seed of its own and starts at the game clock of its
// entry; its best run is kept with both, so that replayed alone, as the leaderboard server replays
// it, the run meets the same draws and the same swinging platforms and reaches the goal at the same
// time. Each case is a level whose recorded run ends otherwise under the run's own seed and clock:
// Level42's rain lets the run through under the draws of the second scene of a run with seed 3,
// not under the first scene's; Level45's swings, entered 10 frames in, bring it to the goal later.
#include "game/level/BestRunGhost.hpp"
#include "platform/store/Compression.hpp"
#include "platform/store/Store.hpp"
#include "tests/app/RunReport.hpp"

#include <gtest/gtest.h>

namespace starhop::test {
namespace {

constexpr long kEntryPressed = 10;

struct EnteredLevel {
    const char* level;
    const char* gate;     // the attempts key that opens its entry
    int runSeed;          // the seed of the whole run
    bool seedBeforeEntry; // the run's own seed line asked for just before the entry, as a playthrough does
};

void PrintTo(const EnteredLevel& entered, std::ostream* out) {
    *out << entered.level;
}

// The level select, then the level through its entry, playing its recorded run.
std::string levelSelectThenLevel(const EnteredLevel& entered) {
    std::string input;
    std::istringstream run(slurp(std::string(STARHOP_ASSETS "/runs/") + entered.level + ".txt"));
    std::string line;
    while (std::getline(run, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first, rest;
        if (!(words >> first)) continue;
        std::getline(words, rest);
        if (first == "seed" && entered.seedBeforeEntry)
            input += std::to_string(kEntryPressed - 1) + " seed" + rest + "\n";
        if (first.find_first_not_of("0123456789") != std::string::npos) continue;
        input += std::to_string(kEntryPressed + std::stol(first)) + rest + "\n";
    }
    return input + std::to_string(kEntryPressed) + " click Entry" + entered.level + "\n";
}

// The record as it would be without the level's own seed and clock: the run's seed instead, clock 0.
std::string withTheRunsSeedAndClock(const std::string& record) {
    std::istringstream lines(record);
    std::string line, out;
    while (std::getline(lines, line))
        if (line.rfind("seed ", 0) != 0 && line.rfind("clock ", 0) != 0) out += line + "\n";
    return out;
}

class BestRunAfterLoads : public testing::TestWithParam<EnteredLevel> {};

TEST_P(BestRunAfterLoads, ReplaysAloneToTheSameTime) {
    const EnteredLevel& entered = GetParam();
    const std::string bestKey = std::string(entered.level) + "Best";
    ScratchDir dir;
    const std::string progress = (dir.path / "progress.db").string();
    Store::open(progress)->setInt(entered.gate, 1);
    const nlohmann::json played = reportOf(runStarhop(
        "--headless --scene LevelSelect --frames 1800 --seed " + std::to_string(entered.runSeed) +
        " --store " + progress + " --input " + dir.write("played.txt", levelSelectThenLevel(entered))));
    const double time = played["store"].value(bestKey, 0.0);
    ASSERT_GT(time, 0.0) << "the run reaches the goal in the game";

    std::string why;
    const auto record = store::unpackBytes(
        Store::open(progress)->getBlob(bestRunInputKey(bestKey)).value_or(""), 1 << 20, why);
    ASSERT_TRUE(record) << why;
    const nlohmann::json alone = reportOf(runStarhop("--headless --scene " + std::string(entered.level) +
                                                     " --input " + dir.write("kept.txt", *record)));
    EXPECT_EQ(alone["store"].value(bestKey, 0.0), time) << *record;

    const nlohmann::json unkept = reportOf(runStarhop(
        "--headless --scene " + std::string(entered.level) + " --seed " + std::to_string(entered.runSeed) +
        " --input " + dir.write("unkept.txt", withTheRunsSeedAndClock(*record))));
    EXPECT_NE(unkept["store"].value(bestKey, 0.0), time) << "the case shows what the seed and clock are for";
}

INSTANTIATE_TEST_SUITE_P(Levels, BestRunAfterLoads,
                         testing::Values(EnteredLevel{"Level42", "Level41Jogadas", 3, false},
                                         EnteredLevel{"Level45", "Level44Jogadas", 45, true}),
                         [](const testing::TestParamInfo<EnteredLevel>& info) {
                             return std::string(info.param.level);
                         });

} // namespace
} // namespace starhop::test
