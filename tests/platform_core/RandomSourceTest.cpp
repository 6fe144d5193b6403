// The game's random source: both ends of a range come up and nothing outside it, the same seed and
// scene load give the same draws on every standard library, and each scene load starts afresh.
#include "platform/core/RandomSource.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace starhop {
namespace {

std::vector<int> wholeDraws(uint32_t seed, uint32_t load, int count) {
    RandomSource random;
    random.reseed(seed, load);
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(random.range(10, 19));
    return out;
}

TEST(RandomSource, WholeNumbersIncludeBothEndsAndNothingBeyond) {
    std::set<int> seen;
    for (int v : wholeDraws(3, 1, 2000)) {
        ASSERT_GE(v, 10);
        ASSERT_LE(v, 19);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(RandomSource, ARangeOfOneValueOrBackwardsGivesItsLowEnd) {
    RandomSource random;
    random.reseed(1, 1);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
}

TEST(RandomSource, RealNumbersStayWithinBothEnds) {
    RandomSource random;
    random.reseed(9, 2);
    float lowest = 100.0f, highest = -100.0f;
    for (int i = 0; i < 5000; ++i) {
        float v = random.range(-9.5f, 9.6f);
        ASSERT_GE(v, -9.5f);
        ASSERT_LE(v, 9.6f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, -9.4f);
    EXPECT_GT(highest, 9.5f);
}

TEST(RandomSource, TheSameSeedAndLoadRepeatAndAnotherLoadOrSeedDoesNot) {
    EXPECT_EQ(wholeDraws(42, 1, 50), wholeDraws(42, 1, 50));
    EXPECT_NE(wholeDraws(42, 1, 50), wholeDraws(42, 2, 50));
    EXPECT_NE(wholeDraws(42, 1, 50), wholeDraws(43, 1, 50));
}

TEST(RandomSource, DrawsAreTheSameOnEveryBuild) {
    // Fixed by the standard's own definitions of mt19937 and seed_seq, not by any library's
    // distributions: a change here breaks every recorded run that draws.
    EXPECT_EQ(wholeDraws(1, 1, 8), (std::vector<int>{16, 12, 17, 16, 10, 10, 11, 11}));
}

} // namespace
} // namespace starhop
