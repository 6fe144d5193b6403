#include "platform/draw/FontFile.hpp"
#include "platform/draw/SdlHandles.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace starhop::draw {
namespace {

namespace fs = std::filesystem;

class FontFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets_ = fs::path(::testing::TempDir()) /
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

TEST_F(FontFileTest, FallsBackToTheSystemFontWithoutBundledOnes) {
    addFile("fonts/notes.txt");
    const std::string chosen = chooseFontFile(assets_.string());
    if (chosen.empty()) GTEST_SKIP() << "DejaVu Sans Bold is not installed here";
    EXPECT_EQ(fs::path(chosen).filename(), "DejaVuSans-Bold.ttf");
}

TEST(GameFont, HasTheInfinitySign) {
    const std::string chosen = chooseFontFile(STARHOP_ASSETS_DIR);
    if (chosen.empty()) GTEST_SKIP() << "no font installed";
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    {
        const FontPtr font(TTF_OpenFont(chosen.c_str(), 24));
        ASSERT_TRUE(font) << TTF_GetError();
        EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), 0x221E)) << chosen << " lacks U+221E";
    }
    TTF_Quit();
}

} // namespace
} // namespace starhop::draw
