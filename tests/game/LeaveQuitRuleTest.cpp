// Closing the game in the middle of a level: an unfinished first attempt, and any level without a
// best time (every boss level), do not count, so the next entry is a first attempt again; a level
// already completed, or finished in this run, keeps its count.
#include "CompletionLevel.hpp"

#include "game/level/GameManager.hpp"

#include <gtest/gtest.h>

namespace starhop::completiontest {
namespace {

struct Quit {
    const char* name;
    const char* scene;
    EarlierProgress earlier;
    bool reachedTheGoal;
    int attemptsStored;
    int nextAttempt;

    friend void PrintTo(const Quit& q, std::ostream* out) { *out << q.name; }
};

class QuitMidLevel : public testing::TestWithParam<Quit> {};

TEST_P(QuitMidLevel, SettlesTheAttemptCount) {
    const Quit& q = GetParam();
    CompletionPlay level;
    level.load(q.scene, q.earlier);
    if (q.reachedTheGoal)
        level.runUntil(level.finishAt(2.5) + level.play().framesIn(4.0));
    else
        level.play().frames(level.play().framesIn(2.5));
    level.world().quit();
    EXPECT_EQ(level.storedInt(kAttemptsKey), q.attemptsStored);

    level.load(q.scene);
    EXPECT_EQ(GameManager::jogadas, q.nextAttempt);
}

INSTANTIATE_TEST_SUITE_P(Quits, QuitMidLevel,
                         testing::Values(Quit{"FirstAttemptBeforeTheGoal", "Level05", {}, false, 0, 1},
                                         Quit{"FirstAttemptAfterTheGoal", "Level05", {}, true, 1, 2},
                                         Quit{
                                             "LaterAttemptBeforeTheGoal", "Level05", {42.5f, 3}, false, 4, 5},
                                         Quit{"LaterAttemptAfterTheGoal", "Level05", {42.5f, 3}, true, 4, 5},
                                         Quit{"BossLevelBeforeTheGoal", "BossScene01", {}, false, 0, 1},
                                         Quit{"BossLevelAfterTheGoal", "BossScene01", {}, true, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::completiontest
