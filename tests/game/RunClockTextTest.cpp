// The run clock as the player reads it: "SS:mmm", seconds wrapping at a minute, and nine hyphens
// on boss levels.
#include "game/level/RunClockText.hpp"
#include "game/level/BossScenes.hpp"

#include <gtest/gtest.h>

namespace starhop {
namespace {

struct ClockCase {
    const char* name;
    float contagem;
    const char* shown;

    // Without this, GoogleTest would print the struct as raw bytes in its failure messages.
    friend void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }
};

class RunClockText : public testing::TestWithParam<ClockCase> {};

// The time passes through two steps: readRunClock() splits the seconds into a reading, and
// runClockText() formats it. The false asks for digits instead of hyphens.
TEST_P(RunClockText, ShowsSecondsAndMilliseconds) {
    EXPECT_EQ(runClockText(readRunClock(GetParam().contagem), false), GetParam().shown);
}

// Rounding comes before wrapping. For 59.9996 the fraction is about 999.6 ms, which rounds to
// 1000, carries to 60 seconds and wraps to "00:000"; 12.9994 has about 999.4 ms and stays at 999.
INSTANTIATE_TEST_SUITE_P(
    Clock, RunClockText,
    testing::Values(ClockCase{"start", 0.0f, "00:000"}, ClockCase{"quarter", 5.25f, "05:250"},
                    ClockCase{"pastAMinuteWraps", 65.04f, "05:040"},
                    ClockCase{"fractionBelowHalfMs", 12.9994f, "12:999"},
                    ClockCase{"justShortOfAMinuteRoundsUpAndWraps", 59.9996f, "00:000"},
                    ClockCase{"justShortOfASecondRoundsUpToIt", 7.9996f, "08:000"},
                    ClockCase{"exactMinuteWrapsToZero", 60.0f, "00:000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The reading is given directly as whole seconds and milliseconds, so a case can sit exactly on a
// half, which a float count of seconds may not hold.
struct ReadingCase {
    const char* name;
    RunClockReading reading;
    const char* shown;

    friend void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.name; }
};

class RunClockRounding : public testing::TestWithParam<ReadingCase> {};

TEST_P(RunClockRounding, RoundsTheFractionToWholeMilliseconds) {
    EXPECT_EQ(runClockText(GetParam().reading, false), GetParam().shown);
}

// A half rounds up: 999.5 becomes 1000 and turns 7 seconds into 8, while 999.49 stays at 999. The
// 4.4 case shows the padding to three digits.
INSTANTIATE_TEST_SUITE_P(Clock, RunClockRounding,
                         testing::Values(ReadingCase{"justBelowHalf", {7, 999.49f}, "07:999"},
                                         ReadingCase{"exactlyHalfCarriesIntoTheSeconds", {7, 999.5f}, "08:000"},
                                         ReadingCase{"aboveHalfCarriesAndWraps", {59, 999.6f}, "00:000"},
                                         ReadingCase{"smallFractionKeepsThreeDigits", {3, 4.4f}, "03:004"}),
                         [](const auto& info) { return std::string(info.param.name); });

class BossClock : public testing::TestWithParam<const char*> {};

TEST_P(BossClock, ShowsNineHyphensWhateverTheTime) {
    // The names are checked first, so a scene that is not recognised stops the test here instead
    // of failing on the text.
    ASSERT_TRUE(isBossScene(GetParam()));
    EXPECT_EQ(runClockText(readRunClock(5.25f), isBossScene(GetParam())), "---------");
    EXPECT_EQ(runClockText(readRunClock(59.9996f), isBossScene(GetParam())), "---------");
}

INSTANTIATE_TEST_SUITE_P(Clock, BossClock, testing::Values("BossScene01", "BossScene02", "BossScene03"));

TEST(BossScenes, OnlyTheThreeBossLevelsCount) {
    // The near misses cover a number out of range, a missing number, different case and an empty
    // name, so neither a prefix nor a caseless match would pass.
    for (const char* ordinary : {"Level01", "BossScene04", "BossScene", "bossscene01", "ConfigScene", ""})
        EXPECT_FALSE(isBossScene(ordinary)) << ordinary;
}

} // namespace
} // namespace starhop
