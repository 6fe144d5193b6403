// The recorded first completion of Level01, started directly on a store that already holds nine stars
// from other levels, killed at every change the store makes to the disk in turn. Whichever change the
// kill falls on, the next start finds a whole file whose star total is the sum of its records, and
// the completion in it entirely (best time, star count, record, total and the best run with its
// ghost track) or not at all.
#include "tests/app/FaultyDiskFinish.hpp"
#include "tests/app/RunBinary.hpp"

#include "platform/store/Store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace starhop::test {
namespace {

using test_support::FaultyDisk;

// Stars from three other levels, each completed with three.
constexpr int kEarlierTotal = 9;
const char* const kOtherRecords[] = {"Level02Stars", "Level03Stars", "Level04Stars"};

void prepareStore(const std::string& path) {
    auto store = Store::open(path);
    store->setInt("StarsTextMenu", kEarlierTotal);
    for (const char* key : kOtherRecords)
        store->setInt(key, 2);
    store->setInt("Level01Stars", -1);
    store->setInt("Level01StarsCount", 0);
    store->flushBeforeExit();
}

// Plays the completion in a child process with the disk set to kill it at the given change. Returns
// the child's exit code, or -1 when it was killed.
int playKilledAt(const std::string& storePath, long change) {
    const int status = finishLevel01OnFaultyDisk(storePath, FaultyDisk::Fault::Kill, change);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

std::string integrityOf(const std::string& path) {
    sqlite3* connection = nullptr;
    sqlite3_open(path.c_str(), &connection);
    std::string verdict = "no answer";
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &check, nullptr);
    if (sqlite3_step(check) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    sqlite3_close(connection);
    return verdict;
}

TEST(CompletionKilled, AtEveryDiskChangeLeavesAWholeFileAndAConsistentTotal) {
    ScratchDir scratch;
    const std::string prepared = (scratch.path / "prepared.db").string();
    prepareStore(prepared);

    long kills = 0;
    bool finished = false;
    for (long change = 1; change < 500 && !finished; ++change) {
        SCOPED_TRACE(testing::Message() << "killed at disk change " << change);
        const std::string path = (scratch.path / ("run" + std::to_string(change) + ".db")).string();
        std::filesystem::copy_file(prepared, path);
        const int exitCode = playKilledAt(path, change);
        finished = exitCode != -1;
        if (!finished)
            ++kills;
        else
            EXPECT_EQ(exitCode, 0);

        // What the next start of the game finds, after SQLite has played back any journal.
        auto store = Store::open(path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(integrityOf(path), "ok");
        int records = 0;
        for (const char* key : kOtherRecords)
            records += store->getInt(key) + 1;
        const int record = store->getInt("Level01Stars");
        if (record >= 0) records += record + 1;
        EXPECT_EQ(store->getInt("StarsTextMenu"), records) << "the total is the sum of the records";

        const bool completed = record == 2;
        EXPECT_EQ(store->getInt("Level01StarsCount"), completed ? 3 : 0);
        if (completed)
            EXPECT_GT(store->getFloat("Level01Best"), 0.0f) << "the best time came with its stars";
        else
            EXPECT_EQ(store->getFloat("Level01Best"), 0.0f) << "no best time without its stars";
        EXPECT_EQ(store->getBlob("Level01Best.run").has_value(), completed)
            << "the best run goes with its time";
        EXPECT_EQ(store->getBlob("Level01Best.ghost").has_value(), completed) << "and so does its ghost";
        if (finished) {
            EXPECT_TRUE(completed) << "the run that was not killed completes the level";
        }
        std::filesystem::remove(path);
    }
    EXPECT_TRUE(finished) << "the run never got to the end";
    EXPECT_GT(kills, 5) << "the completion touches the disk at several points";
    std::cout << "[ completion ] killed at " << kills << " disk changes\n";
}

} // namespace
} // namespace starhop::test
