#include "platform/draw/FontFile.hpp"
#include "platform/draw/SdlHandles.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace starhop::draw {
namespace {

namespace fs = std::filesystem;

class FontFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets_ =
            fs::path(::testing::TempDir()) /
            ("starhop_fonts_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(assets_);
        fs::create_directories(assets_);
    }
    void TearDown() override { fs::remove_all(assets_); }
    void addFile(const std::string& relative) {
        fs::create_directories((assets_ / relative).parent_path());
        std::ofstream(assets_ / relative) << "not really a font";
    }
    fs::path assets_;
};

TEST_F(FontFileTest, PrefersTheFirstBundledTtf) {
    addFile("fonts/notes.txt");
    addFile("fonts/b_second.ttf");
    addFile("fonts/a_first.ttf");
    EXPECT_EQ(chooseFontFile(assets_.string()), (assets_ / "fonts" / "a_first.ttf").string());
}

TEST_F(FontFileTest, FallsBackToTheInstalledPixelFontWithoutBundledOnes) {
    addFile("fonts/notes.txt");
    const std::string chosen = chooseFontFile(assets_.string());
    if (chosen.empty()) GTEST_SKIP() << "no system font is installed here";
    EXPECT_EQ(fs::path(chosen).filename(), "DotGothic16-Regular.ttf");
}

// Code points of UTF-8 text; the shipped files are valid UTF-8 (the scene loader reads them as JSON).
std::vector<uint32_t> codePoints(const std::string& text) {
    std::vector<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (text[i + k] & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// Every letter and symbol a scene, a template or the game's code can show must be in the game's font,
// or the player sees an empty box where an arrow or a star should be.
TEST(GameFont, CoversEveryCharacterTheGameWrites) {
    const std::string chosen = chooseFontFile(STARHOP_ASSETS_DIR);
    if (chosen.empty()) GTEST_SKIP() << "no font installed";
    std::set<uint32_t> used{0x221E}; // the level select's endless lives
    for (const char* folder : {"scenes", "templates"})
        for (const auto& file : fs::directory_iterator(fs::path(STARHOP_ASSETS_DIR) / folder)) {
            std::ifstream in(file.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (uint32_t point : codePoints(text))
                if (point > 0x7E) used.insert(point);
        }
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    {
        const FontPtr font(TTF_OpenFont(chosen.c_str(), 24));
        ASSERT_TRUE(font) << TTF_GetError();
        for (uint32_t point : used)
            EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), point))
                << chosen << " lacks U+" << std::hex << point;
    }
    TTF_Quit();
}

} // namespace
} // namespace starhop::draw
