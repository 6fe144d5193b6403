/*
 * Checks how a scrolled and repeated picture is cut into pieces that each read a run of texels
 * without wrapping. A table compares exact pieces for chosen scrolls and repeats, including input
 * that must give none, and the tests after it check rules that hold for whole ranges: no gaps,
 * texels within the picture, a bounded number of pieces and precision at large offsets. Starts and
 * ends are fractions of the drawn rectangle from 0 to 1, while texels are whole numbers with the
 * end one past the last.
 */
#include "platform/draw/TileSpans.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace starhop::draw {
namespace {

struct SpanCase {
    const char* what;
    // The offset is in whole pictures, so 0.5 starts at texel 8 of 16; repeat is how many pictures
    // fit across the rectangle.
    float offset, repeat;
    int texels;
    std::vector<TileSpan> expected;
};

class TileSpansTable : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TileSpansTable, CoversTheRectangleWithUnwrappedPieces) {
    const SpanCase& c = GetParam();
    const std::vector<TileSpan> spans = tileSpans(c.offset, c.repeat, c.texels);
    // A wrong count stops the test here, before the loop could index past the shorter list.
    ASSERT_EQ(spans.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(std::string(c.what) + ", piece " + std::to_string(i));
        EXPECT_NEAR(spans[i].start, c.expected[i].start, 1e-5);
        EXPECT_NEAR(spans[i].end, c.expected[i].end, 1e-5);
        EXPECT_EQ(spans[i].firstTexel, c.expected[i].firstTexel);
        EXPECT_EQ(spans[i].endTexel, c.expected[i].endTexel);
    }
}

// For two and a half repeats one picture takes 1 / 2.5 = 0.4 of the rectangle, so the cuts fall at
// 0.4 and 0.8 and the last 0.2 shows half a picture, 8 texels. A scroll of 3.25 keeps only the
// 0.25, which starts at texel 4 and leaves 12 texels for the first 0.75.
INSTANTIATE_TEST_SUITE_P(
    Table, TileSpansTable,
    ::testing::Values(
        SpanCase{"whole picture once", 0.0f, 1.0f, 16, {{0.0f, 1.0f, 0, 16}}},
        SpanCase{"twice", 0.0f, 2.0f, 16, {{0.0f, 0.5f, 0, 16}, {0.5f, 1.0f, 0, 16}}},
        SpanCase{"two and a half", 0.0f, 2.5f, 16, {{0.0f, 0.4f, 0, 16}, {0.4f, 0.8f, 0, 16}, {0.8f, 1.0f, 0, 8}}},
        SpanCase{"scrolled by half", 0.5f, 1.0f, 16, {{0.0f, 0.5f, 8, 16}, {0.5f, 1.0f, 0, 8}}},
        SpanCase{"scroll wraps whole repeats", 3.25f, 1.0f, 16, {{0.0f, 0.75f, 4, 16}, {0.75f, 1.0f, 0, 4}}},
        SpanCase{"negative scroll wraps", -0.25f, 1.0f, 16, {{0.0f, 0.25f, 12, 16}, {0.25f, 1.0f, 0, 12}}},
        // A quarter of a texel scrolled: the cut texels show as narrow pieces at both ends.
        SpanCase{"scrolled by part of a texel", 1.0f / 64.0f, 1.0f, 16,
                 {{0.0f, 3.0f / 64.0f, 0, 1},
                  {3.0f / 64.0f, 63.0f / 64.0f, 1, 16},
                  {63.0f / 64.0f, 1.0f, 0, 1}}},
        SpanCase{"part of a texel repeated", 0.0f, 1.03125f, 16,
                 {{0.0f, 1.0f / 1.03125f, 0, 16}, {1.0f / 1.03125f, 1.0f, 0, 1}}},
        SpanCase{"inside one texel", 0.01f, 0.02f, 16, {{0.0f, 1.0f, 0, 1}}},
        SpanCase{"a float hair off a texel edge is on it", 0.5f + 1e-7f, 1.0f, 16,
                 {{0.0f, 0.5f, 8, 16}, {0.5f, 1.0f, 0, 8}}},
        SpanCase{"half the picture", 0.0f, 0.5f, 16, {{0.0f, 1.0f, 0, 8}}},
        SpanCase{"no repeat", 0.0f, 0.0f, 16, {}},
        SpanCase{"negative repeat", 0.0f, -1.0f, 16, {}},
        SpanCase{"repeat not a number", 0.0f, std::numeric_limits<float>::quiet_NaN(), 16, {}},
        SpanCase{"offset not a number", std::numeric_limits<float>::quiet_NaN(), 1.0f, 16, {}},
        SpanCase{"empty picture", 0.0f, 1.0f, 0, {}}),
    [](const ::testing::TestParamInfo<SpanCase>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(TileSpans, PiecesCoverTheRectangleEdgeToEdgeForAnyScroll) {
    for (float offset = -1.0f; offset <= 1.0f; offset += 0.013f) {
        const std::vector<TileSpan> spans = tileSpans(offset, 2.7f, 16);
        // front() and back() below need at least one piece.
        ASSERT_FALSE(spans.empty());
        EXPECT_NEAR(spans.front().start, 0.0f, 1e-5) << offset;
        EXPECT_NEAR(spans.back().end, 1.0f, 1e-5) << offset;
        // Each piece must begin where the one before it ended, or a seam would show.
        for (size_t i = 1; i < spans.size(); ++i) EXPECT_NEAR(spans[i].start, spans[i - 1].end, 1e-4) << offset;
        for (const TileSpan& span : spans) {
            EXPECT_LT(span.firstTexel, span.endTexel) << offset;
            EXPECT_GE(span.firstTexel, 0) << offset;
            EXPECT_LE(span.endTexel, 16) << offset;
        }
    }
}

// The scroll is a quarter of a texel, so repeats are cut inside a texel. A billion repeats are
// asked for and the result must stay within 4097.
TEST(TileSpans, HugeRepeatIsBoundedInsteadOfStallingTheFrame) {
    // Each repeat is at most three pieces: a cut texel at each end and the whole texels between.
    EXPECT_LE(tileSpans(0.25f / 16.0f, 1e9f, 16).size(), 3u * 4097u);
}

TEST(TileSpans, LongRunningScrollKeepsItsPrecision) {
    // Whole repeats drop out and leave 0.5, so the first piece starts at texel 8. A float near
    // 100000 has steps of 1/128 and still holds that half exactly.
    const std::vector<TileSpan> spans = tileSpans(100000.5f, 1.0f, 16);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].firstTexel, 8);
}

} // namespace
} // namespace starhop::draw
