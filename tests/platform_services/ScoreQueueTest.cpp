// The scores waiting for the online leaderboard: kept in the progress file, oldest first, one per
// level (a newer best takes the waiting one's place), taken out by id, and a queue the game did not
// write read as empty with one stderr line.
#include "platform/services/ScoreQueue.hpp"
#include "ServicesTestSupport.hpp"
#include "platform/store/Compression.hpp"
#include "platform/store/Store.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace starhop {
namespace {

using test_support::ServicesTempFolder;

// Queues scores in a store, reads them back with pendingScores and compares the order of their
// levels, then the fields that matter. The scores built here carry id 0 as a placeholder: the
// queue gives out its own ids, so tests take an id from what they read back before removing
// anything by it. Most tests use a store in memory, and the one about keeping scores closes and
// reopens a file.
PendingScore score(const std::string& level, double time) {
    return {0, level, time, "dt 0.016666666666666666\nframes 600\nseed 7\n1 joystick 1\n", 7};
}

// Keeps the order of the scores, so one comparison checks which levels wait, how many, and in what
// sequence.
std::vector<std::string> levels(const std::vector<PendingScore>& scores) {
    std::vector<std::string> names;
    for (const PendingScore& s : scores)
        names.push_back(s.level);
    return names;
}

TEST(ScoreQueue, KeepsTheScoresInTheProgressFileOldestFirst) {
    ServicesTempFolder folder;
    {
        auto store = Store::open(folder.file("progress.db"));
        queueScore(*store, score("Level01", 10.75));
        queueScore(*store, score("Level02", 12.5));
        // Flushed before the block closes the store, so the store opened next has to find the
        // scores in the file.
        store->flush();
    }
    auto reopened = Store::open(folder.file("progress.db"));
    const std::vector<PendingScore> waiting = pendingScores(*reopened);
    ASSERT_EQ(levels(waiting), (std::vector<std::string>{"Level01", "Level02"}));
    // Exact comparison works because 10.75 and the other times here have exact binary forms.
    EXPECT_EQ(waiting[0].time, 10.75);
    EXPECT_EQ(waiting[0].run, score("", 0).run);
    EXPECT_EQ(waiting[0].seed, 7u);
    EXPECT_LT(waiting[0].id, waiting[1].id);
}

TEST(ScoreQueue, ANewerBestOfALevelTakesTheWaitingOnesPlace) {
    auto store = Store::openInMemory();
    queueScore(*store, score("Level01", 11.0));
    queueScore(*store, score("Level02", 12.5));
    const long first = pendingScores(*store)[0].id;
    // Level01 was at the front; its better time drops the old entry and joins at the back, giving
    // Level02, Level01.
    queueScore(*store, score("Level01", 10.0));
    const std::vector<PendingScore> waiting = pendingScores(*store);
    ASSERT_EQ(levels(waiting), (std::vector<std::string>{"Level02", "Level01"}));
    EXPECT_EQ(waiting[1].time, 10.0);
    EXPECT_GT(waiting[1].id, first) << "a new id: an answer about the old one cannot take it out";
}

TEST(ScoreQueue, ARemovedScoreIsGoneAndAnUnknownIdChangesNothing) {
    auto store = Store::openInMemory();
    // The counter takes no store, so earlier tests in the same process may have raised it. Only
    // the difference is checked: two queued scores add 2.
    const uint64_t before = scoreQueueAdditions();
    queueScore(*store, score("Level01", 11.0));
    queueScore(*store, score("Level02", 12.5));
    EXPECT_EQ(scoreQueueAdditions(), before + 2);
    const long first = pendingScores(*store)[0].id;
    removePendingScore(*store, first);
    // Removing the same id twice, and then one that was never given out, must leave Level02
    // waiting.
    removePendingScore(*store, first);
    removePendingScore(*store, 999);
    EXPECT_EQ(levels(pendingScores(*store)), (std::vector<std::string>{"Level02"}));
}

TEST(ScoreQueue, AQueueTheGameDidNotWriteReadsAsEmptyAndIsStartedAfresh) {
    // The damage goes deeper step by step: bytes that do not unpack, then packed JSON that is an
    // array instead of an object, an entry with fields missing, and a complete entry whose id 4
    // lies beyond the stored next of 1.
    const std::string hostile[] = {
        "not packed at all", std::string("\xff\xff\xff\x7f", 4) + "x", store::packBytes("[1, 2, 3]"),
        store::packBytes(R"({"next": 2, "scores": [{"id": 1, "level": "Level01"}]})"),
        store::packBytes(
            R"({"next": 1, "scores": [{"id": 4, "level": "Level01", "time": 1, "run": "", "seed": 1}]})")};
    for (const std::string& bytes : hostile) {
        auto store = Store::openInMemory();
        store->setBlob("leaderboard.pending", bytes);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(pendingScores(*store).empty());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // Whatever queueing prints over the damaged value is captured and dropped; the test makes
        // no claim about it.
        testing::internal::CaptureStderr();
        queueScore(*store, score("Level01", 11.0));
        testing::internal::GetCapturedStderr();
        // Exactly one level shows that the new score replaced the damaged queue and that nothing
        // from it was kept.
        EXPECT_EQ(levels(pendingScores(*store)), (std::vector<std::string>{"Level01"}));
    }
}

} // namespace
} // namespace starhop
