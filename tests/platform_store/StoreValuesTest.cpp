// What the game sees of the store in memory: missing keys, the two value types and the sorted listing.
#include "platform/store/Store.hpp"

#include <gtest/gtest.h>

namespace starhop {
namespace {

// Both getters give zero for a missing key, so hasKey is the one way here to tell it from a stored
// zero.
TEST(StoreValues, MissingKeyIsAbsentAndReadsZero) {
    auto store = Store::openInMemory();
    EXPECT_FALSE(store->hasKey("level.3.best"));
    EXPECT_EQ(store->getInt("level.3.best"), 0);
    EXPECT_EQ(store->getFloat("level.3.best"), 0.0f);
}

// The getters do not convert: 42 does not read as 42.0f, nor 12.5f as 12. A key that exists under
// the other type reads like a missing one, although hasKey still says true.
TEST(StoreValues, GetterOfTheOtherTypeReadsZero) {
    auto store = Store::openInMemory();
    store->setInt("coins", 42);
    store->setFloat("best.time", 12.5f);
    EXPECT_TRUE(store->hasKey("coins"));
    EXPECT_EQ(store->getInt("coins"), 42);
    EXPECT_EQ(store->getFloat("coins"), 0.0f);
    EXPECT_EQ(store->getFloat("best.time"), 12.5f);
    EXPECT_EQ(store->getInt("best.time"), 0);
}

// A key holds one value of one type. The change is tried both ways, int to float and back, since a
// leftover of the old type could show in either; the listing must end with a single entry.
TEST(StoreValues, SettingTheOtherTypeReplacesTheValue) {
    auto store = Store::openInMemory();
    store->setInt("volume", 7);
    store->setFloat("volume", 0.75f);
    EXPECT_EQ(store->getFloat("volume"), 0.75f);
    EXPECT_EQ(store->getInt("volume"), 0);

    store->setInt("volume", -3);
    EXPECT_EQ(store->getInt("volume"), -3);
    EXPECT_EQ(store->getFloat("volume"), 0.0f);
    // ASSERT stops the test here if the size is wrong, so the index on the next line stays in
    // range.
    ASSERT_EQ(store->entries().size(), 1u);
    EXPECT_FALSE(store->entries()[0].isFloat);
}

// The order is by character and not by number or alphabet: "Zone.1" comes first because capitals
// sort before small letters, and "zone.10" comes before "zone.2" because '1' is less than '2'. The
// keys are set in another order, so insertion order would not pass.
TEST(StoreValues, EntriesListEveryKeySortedWithItsValue) {
    auto store = Store::openInMemory();
    store->setInt("zone.2", 2);
    store->setFloat("audio.music", 0.5f);
    store->setInt("Zone.1", 1);
    store->setInt("zone.10", 10);

    const std::vector<Store::Entry> entries = store->entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "Zone.1");
    EXPECT_EQ(entries[1].key, "audio.music");
    EXPECT_EQ(entries[2].key, "zone.10");
    EXPECT_EQ(entries[3].key, "zone.2");
    EXPECT_TRUE(entries[1].isFloat);
    EXPECT_EQ(entries[1].floatValue, 0.5f);
    EXPECT_FALSE(entries[2].isFloat);
    EXPECT_EQ(entries[2].intValue, 10);
}

TEST(StoreValues, InMemoryStoreKeepsValuesAndNeverWritesToDisk) {
    auto store = Store::openInMemory();
    store->tick(0.0);
    store->setInt("coins", 5);
    // By this tick a store with a file would have a batch to save; here both the tick and the
    // explicit flush must leave the write count at 0.
    store->tick(100.0);
    store->flush();
    EXPECT_EQ(store->diskWrites(), 0u);
    EXPECT_EQ(store->getInt("coins"), 5);
}

} // namespace
} // namespace starhop
