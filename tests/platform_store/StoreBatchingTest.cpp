// Changes reach the disk in batches: one transaction per batch interval however often values change,
// none when nothing changed, and whatever is left when the store closes.
#include "RawProgressFile.hpp"
#include "TempFolder.hpp"
#include "platform/store/BatchedStore.hpp"
#include "platform/store/Store.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace starhop {
namespace {

using store::kBatchIntervalSeconds;
using test_support::readRawRow;
using test_support::TempFolder;

// One frame at 60 frames a second.
constexpr double kFrameSeconds = 1.0 / 60.0;

class StoreBatching : public ::testing::Test {
protected:
    // A throw here makes GoogleTest fail the test without running its body, so the tests can use
    // the store without checking it for null.
    void SetUp() override {
        store = Store::open(path);
        if (!store) throw std::runtime_error("could not open " + path);
    }

    // Reads through a separate connection, so a value still pending in the store does not show. No
    // row gives -1, a number none of these tests stores under "coins".
    long long coinsOnDisk() const {
        const auto row = readRawRow(path, "coins");
        return row ? row->intValue : -1;
    }

    // The order matters: path is built from folder, and store comes last so that it is destroyed
    // first and closes its file while the folder still exists.
    TempFolder folder;
    std::string path = folder.file("progress.db");
    std::unique_ptr<Store> store;
};

TEST_F(StoreBatching, ValueChangedEveryFrameIsWrittenOncePerInterval) {
    // The game clock can start anywhere; the first tick is where the interval starts counting.
    const double start = 500.0;
    const int frames = 1000;
    // Spreads 1000 frames over nine tenths of an interval. The last one, frame 999, falls at 0.9 *
    // 999 / 1000 = 0.8991 of an interval after the start, so no tick in the loop is due to write.
    const double frameSeconds = kBatchIntervalSeconds * 0.9 / frames;
    for (int frame = 0; frame < frames; ++frame) {
        store->setInt("coins", frame);
        store->tick(start + frame * frameSeconds);
    }
    EXPECT_EQ(store->diskWrites(), 0u);
    EXPECT_EQ(coinsOnDisk(), -1);

    store->tick(start + kBatchIntervalSeconds);
    EXPECT_EQ(store->diskWrites(), 1u);
    // One transaction carries only the latest value, 999; the 999 earlier ones never reach the
    // disk.
    EXPECT_EQ(coinsOnDisk(), frames - 1);
}

TEST_F(StoreBatching, NothingPendingMeansNoWrite) {
    for (double now = 0.0; now < 10 * kBatchIntervalSeconds; now += kFrameSeconds)
        store->tick(now);
    store->flush();
    EXPECT_EQ(store->diskWrites(), 0u);

    store->setInt("coins", 1);
    store->flush();
    // The first flush left nothing pending, so this one must not open a transaction.
    store->flush();
    EXPECT_EQ(store->diskWrites(), 1u);
}

TEST_F(StoreBatching, SettingTheValueAKeyAlreadyHoldsMarksNothing) {
    store->setInt("coins", 7);
    store->setFloat("volume", 0.5f);
    store->setFloat("zero", 0.0f);
    store->flush();
    ASSERT_EQ(store->diskWrites(), 1u);

    struct Case {
        const char* what;
        std::function<void(Store&)> set;
        bool writes;
    };
    // The rows build on one another and cannot be reordered: "coins" goes from 7 to the whole
    // number 8 and then to the fraction 8.0. That last step and the turn from 0.0 to -0.0 compare
    // equal as numbers, yet each must count as a change, so the store has to look at type and sign
    // too.
    const Case cases[] = {
        {"the same whole number", [](Store& s) { s.setInt("coins", 7); }, false},
        {"the same fraction", [](Store& s) { s.setFloat("volume", 0.5f); }, false},
        {"another whole number", [](Store& s) { s.setInt("coins", 8); }, true},
        {"another fraction", [](Store& s) { s.setFloat("volume", 0.25f); }, true},
        {"the same number as a fraction", [](Store& s) { s.setFloat("coins", 8.0f); }, true},
        {"zero with its sign turned", [](Store& s) { s.setFloat("zero", -0.0f); }, true},
        {"a key not there yet", [](Store& s) { s.setInt("fresh", 0); }, true},
    };
    for (const Case& c : cases) {
        // diskWrites() is a running total, so each case is judged by its growth: 1 for a change, 0
        // for none.
        const std::size_t before = store->diskWrites();
        c.set(*store);
        store->flush();
        EXPECT_EQ(store->diskWrites() - before, c.writes ? 1u : 0u) << c.what;
    }
}

TEST_F(StoreBatching, FlushWritesEveryPendingKeyInOneTransaction) {
    for (int i = 0; i < 50; ++i)
        store->setInt("level." + std::to_string(i), i * 10);
    store->flush();
    EXPECT_EQ(store->diskWrites(), 1u);
    for (int i = 0; i < 50; ++i) {
        const auto row = readRawRow(path, "level." + std::to_string(i));
        ASSERT_TRUE(row.has_value()) << i;
        EXPECT_EQ(row->intValue, i * 10);
    }
}

TEST_F(StoreBatching, IntervalRestartsAtEachFlush) {
    // With nothing set yet, this tick only starts the interval at 0.
    store->tick(0.0);
    store->setInt("coins", 1);
    store->tick(kBatchIntervalSeconds);
    EXPECT_EQ(store->diskWrites(), 1u);

    store->setInt("coins", 2);
    // The last write was at 1 interval, so at 1.5 only half of one has passed and the 2 stays
    // pending; at 2 it is written.
    store->tick(kBatchIntervalSeconds * 1.5);
    EXPECT_EQ(store->diskWrites(), 1u);
    store->tick(kBatchIntervalSeconds * 2);
    EXPECT_EQ(store->diskWrites(), 2u);

    // flush() is given no time, so this tick tells the store it is 2.5 intervals in. Counted from
    // there, the tick at 3 is half an interval early, and the third write is the flush alone, with
    // the 4 still pending.
    store->tick(kBatchIntervalSeconds * 2.5);
    store->setInt("coins", 3);
    store->flush();
    store->setInt("coins", 4);
    store->tick(kBatchIntervalSeconds * 3);
    EXPECT_EQ(store->diskWrites(), 3u) << "an explicit flush restarts the interval too";
}

TEST_F(StoreBatching, ClockSetBackwardsDoesNotStallSaving) {
    store->tick(1000.0);
    store->setInt("coins", 1);
    // The clock falls from 1000 to 10. Counted from the old time, nothing would be due until the
    // clock had passed 1000 again, so the interval has to restart at 10, and the jump itself
    // writes nothing.
    store->tick(10.0);
    EXPECT_EQ(store->diskWrites(), 0u);
    store->tick(10.0 + kBatchIntervalSeconds);
    EXPECT_EQ(store->diskWrites(), 1u);
}

TEST_F(StoreBatching, ClosingTheStoreWritesWhatIsPending) {
    store->tick(0.0);
    store->setInt("coins", 77);
    store->setFloat("best.time", 3.5f);
    store->tick(kFrameSeconds);
    EXPECT_EQ(coinsOnDisk(), -1);
    // Destroying the store is what writes the pending values, so it has to come before the file is
    // opened again.
    store.reset();

    auto reopened = Store::open(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("coins"), 77);
    EXPECT_EQ(reopened->getFloat("best.time"), 3.5f);
}

TEST_F(StoreBatching, FailedWriteIsReportedOnceAndRetriedWithTheSameChanges) {
    // A folder where SQLite wants its journal file makes the transaction fail, as a full disk would.
    const std::string journal = path + "-journal";
    // Made after SetUp has opened the store, so opening succeeds and only the later transaction
    // fails.
    std::filesystem::create_directory(journal);
    store->setInt("coins", 5);
    ::testing::internal::CaptureStderr();
    store->flush();
    // A second failure with the same cause must add no second line to the report.
    store->flush();
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(store->diskWrites(), 0u);
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
    EXPECT_NE(reported.find(path), std::string::npos) << reported;

    std::filesystem::remove(journal);
    // Nothing is set again here, so the 5 can only come from changes kept through the two failed
    // flushes.
    store->flush();
    EXPECT_EQ(store->diskWrites(), 1u);
    EXPECT_EQ(coinsOnDisk(), 5);
}

} // namespace
} // namespace starhop
