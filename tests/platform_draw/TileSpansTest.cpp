#include "platform/draw/TileSpans.hpp"

#include <gtest/gtest.h>

namespace starhop::draw {
namespace {

struct SpanCase {
    const char* what;
    float offset, repeat;
    int texels;
    std::vector<TileSpan> expected;
};

class TileSpansTable : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TileSpansTable, CoversTheRectangleWithUnwrappedPieces) {
    const SpanCase& c = GetParam();
    const std::vector<TileSpan> spans = tileSpans(c.offset, c.repeat, c.texels);
    ASSERT_EQ(spans.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(std::string(c.what) + ", piece " + std::to_string(i));
        EXPECT_NEAR(spans[i].start, c.expected[i].start, 1e-5);
        EXPECT_NEAR(spans[i].end, c.expected[i].end, 1e-5);
        EXPECT_EQ(spans[i].firstTexel, c.expected[i].firstTexel);
        EXPECT_EQ(spans[i].endTexel, c.expected[i].endTexel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TileSpansTable,
    ::testing::Values(
        SpanCase{"whole picture once", 0.0f, 1.0f, 16, {{0.0f, 1.0f, 0, 16}}},
        SpanCase{"twice", 0.0f, 2.0f, 16, {{0.0f, 0.5f, 0, 16}, {0.5f, 1.0f, 0, 16}}},
        SpanCase{"two and a half", 0.0f, 2.5f, 16, {{0.0f, 0.4f, 0, 16}, {0.4f, 0.8f, 0, 16}, {0.8f, 1.0f, 0, 8}}},
        SpanCase{"scrolled by half", 0.5f, 1.0f, 16, {{0.0f, 0.5f, 8, 16}, {0.5f, 1.0f, 0, 8}}},
        SpanCase{"scroll wraps whole repeats", 3.25f, 1.0f, 16, {{0.0f, 0.75f, 4, 16}, {0.75f, 1.0f, 0, 4}}},
        SpanCase{"negative scroll wraps", -0.25f, 1.0f, 16, {{0.0f, 0.25f, 12, 16}, {0.25f, 1.0f, 0, 12}}},
        SpanCase{"part of a texel widens to the whole texel", 0.0f, 1.03125f, 16,
                 {{0.0f, 1.0f / 1.03125f, 0, 16}, {1.0f / 1.03125f, 1.0f, 0, 1}}},
        SpanCase{"half the picture", 0.0f, 0.5f, 16, {{0.0f, 1.0f, 0, 8}}},
        SpanCase{"no repeat", 0.0f, 0.0f, 16, {}},
        SpanCase{"negative repeat", 0.0f, -1.0f, 16, {}},
        SpanCase{"empty picture", 0.0f, 1.0f, 0, {}}),
    [](const ::testing::TestParamInfo<SpanCase>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(TileSpans, HugeRepeatIsBoundedInsteadOfStallingTheFrame) {
    EXPECT_LE(tileSpans(0.0f, 1e9f, 16).size(), 4096u);
}

TEST(TileSpans, LongRunningScrollKeepsItsPrecision) {
    const std::vector<TileSpan> spans = tileSpans(100000.5f, 1.0f, 16);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].firstTexel, 8);
}

} // namespace
} // namespace starhop::draw
