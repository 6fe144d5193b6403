// Values written through the store come back, exactly, from the file: after a clean close, while the
// store is still open, and after the process is killed.
#include "RawProgressFile.hpp"
#include "TempFolder.hpp"
#include "platform/store/Store.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>

namespace starhop {
namespace {

using test_support::readRawRow;
using test_support::TempFolder;

// Floats are compared by their bits because == would call -0.0 and 0.0 equal and a NaN different
// from itself. memcpy reads the bits without breaking the aliasing rules.
uint32_t bitsOf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

class StorePersistence : public ::testing::Test {
protected:
    // Throws instead of returning null, so the tests can use the result directly and a failed open
    // ends the test with the path in its message.
    std::unique_ptr<Store> openStore() {
        auto store = Store::open(path);
        if (!store) throw std::runtime_error("could not open " + path);
        return store;
    }

    // Declared before path, whose initializer uses it.
    TempFolder folder;
    std::string path = folder.file("progress.db");
};

TEST_F(StorePersistence, IntsSurviveCloseAndReopen) {
    const std::vector<int32_t> values = {0, 1, -1, 1000000, INT32_MIN, INT32_MAX};
    {
        // Never flushed by hand: the store is destroyed at the end of this block, and that is what
        // puts the values on disk.
        auto store = openStore();
        for (std::size_t i = 0; i < values.size(); ++i)
            store->setInt("int." + std::to_string(i), values[i]);
    }
    auto reopened = openStore();
    // The exact count also rules out extra entries, which looking up the expected keys would miss.
    ASSERT_EQ(reopened->entries().size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string key = "int." + std::to_string(i);
        EXPECT_TRUE(reopened->hasKey(key));
        EXPECT_EQ(reopened->getInt(key), values[i]) << key;
    }
}

TEST_F(StorePersistence, FloatsSurviveCloseAndReopenBitForBit) {
    // Includes values a plain round trip can lose: the sign of -0.0, the smallest denormal, the
    // infinities, and a NaN, which SQLite turns into NULL when it is bound as a real.
    const std::vector<float> values = {0.1f,
                                       1.0f / 3.0f,
                                       -0.0f,
                                       -2.5f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    {
        auto store = openStore();
        for (std::size_t i = 0; i < values.size(); ++i)
            store->setFloat("float." + std::to_string(i), values[i]);
    }
    auto reopened = openStore();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string key = "float." + std::to_string(i);
        ASSERT_TRUE(reopened->hasKey(key));
        EXPECT_EQ(bitsOf(reopened->getFloat(key)), bitsOf(values[i])) << key << " was " << values[i];
    }
}

TEST_F(StorePersistence, TypeChangeSurvivesReopen) {
    {
        auto store = openStore();
        store->setInt("becomes.float", 4);
        store->setFloat("becomes.int", 4.5f);
    }
    {
        auto store = openStore();
        // In a second session each key takes the other type, so the change must replace a row
        // already on disk, not just a value in memory.
        store->setFloat("becomes.float", 8.25f);
        store->setInt("becomes.int", -9);
    }
    auto reopened = openStore();
    EXPECT_EQ(reopened->getFloat("becomes.float"), 8.25f);
    // Asking for the type a key no longer has gives zero, not the old 4 and not 8.25 cut down to
    // 8. The same goes for the old 4.5 below.
    EXPECT_EQ(reopened->getInt("becomes.float"), 0);
    EXPECT_EQ(reopened->getInt("becomes.int"), -9);
    EXPECT_EQ(reopened->getFloat("becomes.int"), 0.0f);
}

TEST_F(StorePersistence, FlushedValuesAreInTheFileWhileTheStoreIsStillOpen) {
    auto store = openStore();
    store->setInt("coins", -17);
    store->setFloat("best.time", 61.75f);
    store->flush();

    // Read through a connection of its own, so the values must be in the file and not only in the
    // open store's memory.
    const auto coins = readRawRow(path, "coins");
    ASSERT_TRUE(coins.has_value());
    EXPECT_EQ(coins->intValue, -17);
    const auto bestTime = readRawRow(path, "best.time");
    ASSERT_TRUE(bestTime.has_value());
    EXPECT_EQ(bestTime->floatValueType, "real");
    // 61.75 is exact in binary, so the float stored and the double read back are equal without a
    // tolerance.
    EXPECT_EQ(bestTime->floatValue, 61.75);

    // Opened while the first store still holds the file, so the first must not keep a lock that
    // shuts out readers between writes.
    auto second = openStore();
    EXPECT_EQ(second->getInt("coins"), -17);
    EXPECT_EQ(second->getFloat("best.time"), 61.75f);
}

TEST_F(StorePersistence, KilledProcessKeepsWhatWasFlushedAndLosesOnlyWhatWasPending) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child must never leave this block, or it would go on to run the rest of the tests as a
    // second copy of the process.
    if (child == 0) {
        auto store = Store::open(path);
        // _exit skips destructors and exit handlers inherited from the parent. The parent sees a
        // normal exit, not a signal, and fails with its message.
        if (!store) _exit(1);
        store->setInt("flushed", 1);
        store->flush();
        store->setInt("pending", 2);
        // SIGKILL cannot be caught, so the store's destructor, which would have written "pending",
        // never runs.
        raise(SIGKILL);
    }
    int status = 0;
    // Waiting for the child to end means the file is opened again only after its process, and any
    // locks it held, are gone.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child did not get as far as the kill";

    auto reopened = openStore();
    EXPECT_EQ(reopened->getInt("flushed"), 1);
    EXPECT_FALSE(reopened->hasKey("pending"));
}

TEST_F(StorePersistence, MissingParentFoldersAreCreated) {
    // None of the three folders exists yet, so opening has to make the whole chain, not just the
    // last one.
    const std::string nested = folder.file("a/b/c/progress.db");
    {
        auto store = Store::open(nested);
        ASSERT_NE(store, nullptr);
        store->setInt("coins", 3);
    }
    auto reopened = Store::open(nested);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("coins"), 3);
}

} // namespace
} // namespace starhop
