/*
 * Checks the sprite text parser in both directions: well-formed text must give exact sizes and
 * RGBA bytes, and malformed text must throw a std::runtime_error that names the sprite and the
 * problem. The well-formed cases are tests of their own, while the malformed ones are rows of a
 * table that run through one parameterised test. The text is held in memory throughout, so no
 * sprite files are read.
 */
#include "platform/draw/PixelArt.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace starhop::draw {
namespace {

TEST(PixelArt, ParsesPaletteAndRowsIntoExactRgbaBytes) {
    const PixelArt art = parsePixelArt("flag", "palette r #FF0000\n"
                                               "palette g #00ff0080\n"
                                               "\n"
                                               "rg.\n"
                                               ".gr\n");
    ASSERT_EQ(art.width, 3);
    ASSERT_EQ(art.height, 2);
    // Four bytes a pixel: r has no alpha digits and gets 255, g ends in hex 80 and gets 128, and a
    // dot is four zeros.
    const std::vector<uint8_t> expected{
        255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 0, 0, // top row
        0,   0, 0, 0,   0, 255, 0, 128, 255, 0, 0, 255,
    };
    EXPECT_EQ(art.rgba, expected);
}

TEST(PixelArt, DotIsTransparentUnlessThePaletteRedefinesIt) {
    // The blank line that ends the palette is needed even when the palette is empty. Two dots make
    // 2 * 4 = 8 zero bytes.
    EXPECT_EQ(parsePixelArt("clear", "\n..\n").rgba, std::vector<uint8_t>(8, 0));
    const PixelArt opaque = parsePixelArt("dots", "palette . #102030\n\n.\n");
    EXPECT_EQ(opaque.rgba, (std::vector<uint8_t>{0x10, 0x20, 0x30, 255}));
}

TEST(PixelArt, AcceptsWindowsLineEndingsAndTrailingBlankLines) {
    const PixelArt art = parsePixelArt("crlf", "palette x #FFFFFF\r\n\r\nx.\r\n.x\r\n\r\n\n");
    EXPECT_EQ(art.width, 2);
    EXPECT_EQ(art.height, 2);
}

struct MalformedCase {
    const char* what;
    const char* text;
    const char* expectedInMessage; // the line and the problem
};

class MalformedPixelArt : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedPixelArt, ThrowsNamingSpriteLineAndProblem) {
    const MalformedCase& c = GetParam();
    try {
        parsePixelArt("broken_one", c.text);
        // FAIL() returns from the test without throwing, so the handler below sees only the
        // parser's own error.
        FAIL() << "no error for " << c.what;
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("sprite 'broken_one'"), std::string::npos) << message;
        EXPECT_NE(message.find(c.expectedInMessage), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedPixelArt,
    ::testing::Values(
        MalformedCase{"ragged row", "palette x #FFFFFF\n\nxx\nx\n", "line 4: ragged row: 1 pixels, expected 2"},
        MalformedCase{"unknown character", "palette x #FFFFFF\n\nxx\nxq\n",
                      "line 4: unknown character 'q' in column 2"},
        MalformedCase{"space in a row", "\n.. \n", "line 2: unknown character ' ' in column 3"},
        MalformedCase{"short colour", "palette x #FFF\n\nx\n", "line 1: bad colour '#FFF'"},
        MalformedCase{"colour without hash", "palette x FFFFFF\n\nx\n", "line 1: bad colour 'FFFFFF'"},
        MalformedCase{"colour not hex", "palette a #FF00FF\npalette x #GG0000\n\nx\n", "line 2: bad colour '#GG0000'"},
        MalformedCase{"long symbol", "palette xy #FFFFFF\n\nx\n", "line 1: palette symbol 'xy'"},
        MalformedCase{"symbol twice", "palette x #FFFFFF\npalette x #000000\n\nx\n", "line 2: palette symbol 'x' defined twice"},
        MalformedCase{"rows without blank line", "palette x #FFFFFF\nxx\n", "line 2: expected 'palette C"},
        MalformedCase{"words after the colour", "palette x #FFFFFF bright\n\nx\n", "line 1: expected 'palette C"},
        MalformedCase{"no rows", "palette x #FFFFFF\n\n\n", "no pixel rows"},
        MalformedCase{"empty file", "", "no pixel rows"},
        MalformedCase{"blank line inside the rows", "palette x #FFFFFF\n\nxx\n\nxx\n", "line 4: ragged row: 0 pixels"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) {
        // Googletest takes no spaces in these names and wants them unique, so two cases must not
        // share the same words.
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

} // namespace
} // namespace starhop::draw
