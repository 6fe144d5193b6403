/*
 * Checks how sprite names become textures: a file is read on the first request and kept, the empty
 * name gives a plain texel, and an unusable name gives a placeholder with one warning. Each test
 * writes its sprite files into a temporary folder named after itself and asks a SpriteTextures on
 * the software canvas for them. Caching is judged by comparing the addresses of the returned
 * references and by capturing what is written to stderr.
 */
#include "platform/draw/SpriteTextures.hpp"
#include "SoftwareCanvas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace starhop::draw {
namespace {

namespace fs = std::filesystem;

// Three wide and two high, so swapped dimensions would be noticed.
constexpr const char* kThreeByTwo = "palette x #FF0000\n\nxxx\nx.x\n";

class SpriteTexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(canvas_.renderer()) << SDL_GetError();
        // Parameterised test names hold a '/', which is no part of a folder name.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        root_ = fs::path(::testing::TempDir()) / ("starhop_sprites_" + test);
        // Leftovers of an interrupted run would otherwise be found as sprites.
        fs::remove_all(root_);
        fs::create_directories(root_ / "sprites");
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const fs::path& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }
    fs::path spritesDir() const { return root_ / "sprites"; }

    // Held by the fixture, so the renderer outlives the SpriteTextures that a test makes as a
    // local.
    SoftwareCanvas canvas_;
    fs::path root_;
};

TEST_F(SpriteTexturesTest, ReadsASpriteWhenFirstAskedForAndKeepsIt) {
    SpriteTextures sprites(canvas_.renderer(), spritesDir().string());
    write("sprites/flag.txt", kThreeByTwo); // written after the drawer opened: loading is on demand
    const SpriteTexture& first = sprites.find("flag");
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(first.width, 3);
    EXPECT_EQ(first.height, 2);

    // With the file gone, a second read could only fail and warn, so silence and the same address
    // show that the kept texture was used.
    fs::remove(spritesDir() / "flag.txt");
    ::testing::internal::CaptureStderr();
    const SpriteTexture& again = sprites.find("flag");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(&again, &first) << "the file was read again";
    EXPECT_EQ(sprites.namesLoaded(), 1u);
}

TEST_F(SpriteTexturesTest, EmptyNameIsAPlainTexelForTintedRectangles) {
    SpriteTextures sprites(canvas_.renderer(), spritesDir().string());
    const SpriteTexture& plain = sprites.find("");
    ASSERT_TRUE(plain.texture);
    EXPECT_EQ(plain.width, 1);
    // The plain texel is not counted among the loaded names.
    EXPECT_EQ(sprites.namesLoaded(), 0u);
}

struct UnusableCase {
    const char* what;
    const char* name;
    const char* expectedInWarning;
};

class UnusableSprite : public SpriteTexturesTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableSprite, ShowsThePlaceholderAndSaysWhyOnce) {
    write("sprites/ragged.txt", "palette x #FFFFFF\n\nxx\nx\n");
    write("outside.txt", kThreeByTwo); // a real sprite, but not in the sprites folder
    SpriteTextures sprites(canvas_.renderer(), spritesDir().string());

    ::testing::internal::CaptureStderr();
    const SpriteTexture& shown = sprites.find(GetParam().name);
    const SpriteTexture& shownAgain = sprites.find(GetParam().name);
    const std::string warnings = ::testing::internal::GetCapturedStderr();

    ASSERT_TRUE(shown.texture);
    // This also tells the placeholder from outside.txt, which is 3 wide.
    EXPECT_EQ(shown.width, 2) << "the 2x2 magenta checker";
    EXPECT_EQ(&shown, &shownAgain);
    EXPECT_NE(warnings.find(GetParam().expectedInWarning), std::string::npos) << warnings;
    // The first newline must be the last character, which means one line for both requests. With
    // no output both sides would be npos, so it is the check above that demands a warning.
    EXPECT_EQ(warnings.find('\n'), warnings.size() - 1) << "one warning, not one per frame: " << warnings;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnusableSprite,
    ::testing::Values(UnusableCase{"missing", "nowhere", "cannot read"},
                      UnusableCase{"malformed", "ragged", "line 4: ragged row"},
                      UnusableCase{"outside_the_folder", "../outside", "not a plain file name"}),
    [](const ::testing::TestParamInfo<UnusableCase>& info) { return std::string(info.param.what); });

} // namespace
} // namespace starhop::draw
