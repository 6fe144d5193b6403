// Saved values that the game cannot have written (a file edited by hand or damaged: a NaN time, a
// counter at the largest int, a record of seven stars, a number of the wrong type) are read as if the
// key were missing, with one line on stderr for the key, never again in the same run.
#include "game/menus/ProgressKeys.hpp"
#include "platform/store/Store.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

namespace starhop::gametest {
namespace {

using Stored = std::variant<int32_t, float>;
using Kind = std::variant<ProgressKind<int32_t>, ProgressKind<float>>;

struct DamagedCase {
    const char* name;
    Kind kind;
    Stored stored;
    Stored read;                 // what the reader goes on with
    std::optional<Stored> after; // what the key holds afterwards; none: left as it was

    friend void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }
};

void put(Store& store, const std::string& key, const Stored& value) {
    if (const float* f = std::get_if<float>(&value))
        store.setFloat(key, *f);
    else
        store.setInt(key, std::get<int32_t>(value));
}

Stored held(const Store& store, const std::string& key, const Stored& like) {
    if (std::holds_alternative<float>(like)) return store.getFloat(key);
    return store.getInt(key);
}

Stored readWith(Store& store, const std::string& key, const Kind& kind) {
    if (const auto* floats = std::get_if<ProgressKind<float>>(&kind))
        return readProgress(store, key, *floats);
    return readProgress(store, key, std::get<ProgressKind<int32_t>>(kind));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int32_t kLargestInt = std::numeric_limits<int32_t>::max();

class DamagedValue : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedValue, IsTakenAsMissingAndReportedOnce) {
    const DamagedCase& c = GetParam();
    const std::string key = std::string("Damaged.") + c.name;
    auto store = Store::openInMemory();
    put(*store, key, c.stored);

    testing::internal::CaptureStderr();
    const Stored read = readWith(*store, key, c.kind);
    const Stored left = held(*store, key, c.after.value_or(c.stored));
    put(*store, key, c.stored);
    readWith(*store, key, c.kind);
    const std::string reported = testing::internal::GetCapturedStderr();

    EXPECT_EQ(read, c.read);
    EXPECT_EQ(left, c.after.value_or(c.stored));
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
    EXPECT_NE(reported.find(key), std::string::npos) << reported;
}

INSTANTIATE_TEST_SUITE_P(
    Progress, DamagedValue,
    testing::Values(
        DamagedCase{"bestTimeNaN", progress::kBestTime, kNaN, 0.0f, Stored{0.0f}},
        DamagedCase{"bestTimeInfinite", progress::kBestTime, kInfinity, 0.0f, Stored{0.0f}},
        DamagedCase{"bestTimeNegative", progress::kBestTime, -4.0f, 0.0f, Stored{0.0f}},
        DamagedCase{"bestTimeAsWholeNumber", progress::kBestTime, int32_t{12}, 0.0f, Stored{0.0f}},
        DamagedCase{"volumeNaN", progress::kEffectsVolume.kind, kNaN, 1.0f, Stored{1.0f}},
        // The next entry would overflow it; a count the game only reads stays as it is on disk.
        DamagedCase{"attemptsAtTheLargestInt", progress::kAttemptCount, kLargestInt, int32_t{0},
                    std::nullopt},
        DamagedCase{"attemptsNegative", progress::kAttemptCount, int32_t{-3}, int32_t{0}, std::nullopt},
        DamagedCase{"recordOfSevenStars", progress::kStarRecord, int32_t{7}, int32_t{-1},
                    Stored{int32_t{-1}}},
        DamagedCase{"recordAsFraction", progress::kStarRecord, 1.5f, int32_t{-1}, Stored{int32_t{-1}}},
        DamagedCase{"starCountOfFour", progress::kStarCount, int32_t{4}, int32_t{0}, Stored{int32_t{0}}},
        DamagedCase{"totalNegative", progress::kStarsTotal.kind, int32_t{-9}, int32_t{0}, Stored{int32_t{0}}},
        DamagedCase{"totalAtTheLargestInt", progress::kStarsTotal.kind, kLargestInt, int32_t{0},
                    Stored{int32_t{0}}},
        DamagedCase{"bossMarkOfTwo", progress::kBossCompletionMark, int32_t{2}, int32_t{0},
                    Stored{int32_t{0}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::gametest
