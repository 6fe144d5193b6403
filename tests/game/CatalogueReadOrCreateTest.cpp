// The saved progress keys: each kind read when it is there, and when it is missing either created
// with its default or (the attempt count) read as 0 and left missing; progress written "now" is in
// the file at once, before the store's own batch would write it.
#include "game/menus/ProgressKeys.hpp"
#include "game/menus/SliderMusicScript.hpp"
#include "game/menus/SliderSoundEffectScript.hpp"
#include "platform/store/Store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <unistd.h>

namespace starhop::gametest {
namespace {

// One key can serve all kinds because each test that uses it opens its own in-memory store. What
// happens to the key depends on the kind passed along with it, not on its name.
constexpr const char* kKey = "Level07Key";

// The value returned and the value left in the store are stated separately, because a missing key
// may be read as its default and still not be created.
template <class Value> struct KindCase {
    const char* name;
    ProgressKind<Value> kind;
    std::optional<Value> stored; // none: the key is missing
    Value read;
    std::optional<Value> storedAfter; // none: the key is still missing

    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }
};

// The branch is chosen at compile time, so a float goes to setFloat and any other type to setInt.
// A kind with a third value type would need its own branch here and in storedValue.
template <class Value> void store(Store& store, const std::string& key, Value value) {
    if constexpr (std::is_same_v<Value, float>)
        store.setFloat(key, value);
    else
        store.setInt(key, value);
}

template <class Value> Value storedValue(const Store& store, const std::string& key) {
    if constexpr (std::is_same_v<Value, float>)
        return store.getFloat(key);
    else
        return store.getInt(key);
}

// Seeds a fresh store only when the case has a stored value, reads once through the kind, then
// looks at what the read left behind.
template <class Value> void expectReadAndLeft(const KindCase<Value>& c) {
    std::unique_ptr<Store> progress = Store::openInMemory();
    if (c.stored) store(*progress, kKey, *c.stored);

    EXPECT_EQ(readProgress(*progress, kKey, c.kind), c.read);

    // Presence is checked first and ends the helper on a mismatch, so the value is read back only
    // from a key that is known to exist.
    ASSERT_EQ(progress->hasKey(kKey), c.storedAfter.has_value());
    if (c.storedAfter) {
        EXPECT_EQ(storedValue<Value>(*progress, kKey), *c.storedAfter);
    }
}

// A parameterised fixture takes a single parameter type, so integers and floats need a suite each,
// though both run the same helper.
class IntegerKeys : public testing::TestWithParam<KindCase<int32_t>> {};

TEST_P(IntegerKeys, ReadOrCreated) {
    expectReadAndLeft(GetParam());
}

// The star record is stored one lower than the stars earned: 0 for one star, 2 for three. That is
// why its default is -1, while the other integer kinds start at 0.
INSTANTIATE_TEST_SUITE_P(
    Progress, IntegerKeys,
    testing::Values(KindCase<int32_t>{"starsTotalMissing", progress::kStarsTotal.kind, std::nullopt, 0, 0},
                    KindCase<int32_t>{"starsTotalPresent", progress::kStarsTotal.kind, 17, 17, 17},
                    KindCase<int32_t>{"starRecordMissing", progress::kStarRecord, std::nullopt, -1, -1},
                    // One star is stored as 0, which must not pass for a missing record.
                    KindCase<int32_t>{"starRecordOneStar", progress::kStarRecord, 0, 0, 0},
                    KindCase<int32_t>{"starRecordThreeStars", progress::kStarRecord, 2, 2, 2},
                    KindCase<int32_t>{"starCountMissing", progress::kStarCount, std::nullopt, 0, 0},
                    KindCase<int32_t>{"starCountPresent", progress::kStarCount, 3, 3, 3},
                    KindCase<int32_t>{"attemptCountMissingIsNeverCreated", progress::kAttemptCount,
                                      std::nullopt, 0, std::nullopt},
                    KindCase<int32_t>{"attemptCountPresent", progress::kAttemptCount, 7, 7, 7},
                    KindCase<int32_t>{"bossMarkMissing", progress::kBossCompletionMark, std::nullopt, 0, 0},
                    KindCase<int32_t>{"bossMarkCompleted", progress::kBossCompletionMark, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class FloatKeys : public testing::TestWithParam<KindCase<float>> {};

TEST_P(FloatKeys, ReadOrCreated) {
    expectReadAndLeft(GetParam());
}

// The float kinds taken from the catalogue here are created when missing, so the read-only
// combination is built by hand in the last row: 2.5 is returned and the key stays absent.
INSTANTIATE_TEST_SUITE_P(
    Progress, FloatKeys,
    testing::Values(
        KindCase<float>{"bestTimeMissing", progress::kBestTime, std::nullopt, 0.0f, 0.0f},
        KindCase<float>{"bestTimePresent", progress::kBestTime, 42.5f, 42.5f, 42.5f},
        KindCase<float>{"musicMissing", progress::kMusicVolume.kind, std::nullopt, 0.5f, 0.5f},
        // A player who silenced the music keeps it silent.
        KindCase<float>{"musicSilenced", progress::kMusicVolume.kind, 0.0f, 0.0f, 0.0f},
        KindCase<float>{"effectsMissing", progress::kEffectsVolume.kind, std::nullopt, 1.0f, 1.0f},
        KindCase<float>{"effectsPresent", progress::kEffectsVolume.kind, 0.3f, 0.3f, 0.3f},
        KindCase<float>{"readOnlyFloatMissing", ProgressKind<float>{2.5f, WhenMissing::ReadAsDefault},
                        std::nullopt, 2.5f, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Progress, HeldValueIsWhatAMissingKeyIsCreatedWith) {
    std::unique_ptr<Store> progress = Store::openInMemory();
    // A function that changes its input shows which value is stored and which is returned. Halving
    // a float here is exact, so the checks can use plain equality.
    auto halve = [](float value) { return value / 2.0f; };

    // The default of 0.8 goes through the holder first, and its result of 0.4 is both returned and
    // stored. On the second call the stored 0.4 goes through the holder and gives 0.2, but that is
    // not written back, or the value would shrink with each read.
    EXPECT_EQ(readOrCreateHeldFloat(*progress, kKey, 0.8f, halve), 0.4f);
    EXPECT_EQ(progress->getFloat(kKey), 0.4f);
    // Present: the holder takes the stored value, and the key is left as it was.
    EXPECT_EQ(readOrCreateHeldFloat(*progress, kKey, 0.8f, halve), 0.2f);
    EXPECT_EQ(progress->getFloat(kKey), 0.4f);
}

// The sliders carry their own copies of key and default. If they drifted from the catalogue, a
// slider and the other readers would use different keys or start from different volumes. The names
// are compared as text, not as pointers.
TEST(Progress, VolumeSlidersUseTheCatalogueKeys) {
    EXPECT_STREQ(SliderMusicScript::kStoreKey, progress::kMusicVolume.name);
    EXPECT_EQ(SliderMusicScript::kDefaultVolume, progress::kMusicVolume.kind.defaultValue);
    EXPECT_STREQ(SliderSoundEffectScript::kStoreKey, progress::kEffectsVolume.name);
    EXPECT_EQ(SliderSoundEffectScript::kDefaultVolume, progress::kEffectsVolume.kind.defaultValue);
}

// A progress file of its own, removed afterwards.
class ProgressWrittenNow : public testing::Test {
protected:
    // The process id and a random number keep test runs going on at the same time out of each
    // other's files. A constructor cannot use ASSERT, so each test checks first that the store
    // opened.
    ProgressWrittenNow() {
        std::random_device entropy;
        folder = std::filesystem::temp_directory_path() /
                 ("starhop-catalogue-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
        file = (folder / "progress.db").string();
        progress = Store::open(file);
    }
    ~ProgressWrittenNow() override {
        // The store is closed before its folder is removed; left to the member's own destruction,
        // it would still be open at that point. The error_code overload keeps a failed removal
        // from throwing out of the destructor.
        progress.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // What a fresh launch would find in the file while this run still has the store open.
    std::unique_ptr<Store> fileAsFoundNow() const { return Store::open(file); }

    std::filesystem::path folder;
    std::string file;
    std::unique_ptr<Store> progress;
};

TEST_F(ProgressWrittenNow, IntegerIsInTheFileAtOnce) {
    ASSERT_TRUE(progress);
    // The first store stays open and is not flushed by the test, so only this call can have
    // brought the value into the file that the second store reads.
    writeProgressNow(*progress, "Level07Stars", int32_t{2});

    std::unique_ptr<Store> found = fileAsFoundNow();
    ASSERT_TRUE(found);
    ASSERT_TRUE(found->hasKey("Level07Stars"));
    EXPECT_EQ(found->getInt("Level07Stars"), 2);
}

TEST_F(ProgressWrittenNow, FloatIsInTheFileAtOnce) {
    ASSERT_TRUE(progress);
    // 12.75 has an exact binary form, so the equality below tests the store and not rounding.
    writeProgressNow(*progress, "Level07Best", 12.75f);

    std::unique_ptr<Store> found = fileAsFoundNow();
    ASSERT_TRUE(found);
    ASSERT_TRUE(found->hasKey("Level07Best"));
    EXPECT_EQ(found->getFloat("Level07Best"), 12.75f);
}

TEST_F(ProgressWrittenNow, EarlierBatchedChangesGoWithIt) {
    ASSERT_TRUE(progress);
    // This ordinary write goes to a different key and waits for the batch. The immediate write
    // that follows must take it along, so the file does not hold the newer change without the
    // older one.
    progress->setInt("StarsTextMenu", 5);
    writeProgressNow(*progress, "Level07Stars", int32_t{1});

    std::unique_ptr<Store> found = fileAsFoundNow();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->getInt("StarsTextMenu"), 5);
}

} // namespace
} // namespace starhop::gametest
