/*
 * Checks the cache of rendered texts: equal text at an equal whole pixel size shares one texture,
 * the number of kept texts stays bounded, and text that cannot be drawn gives a null pointer. The
 * fixture finds a font and starts SDL_ttf before a test makes its TextTextures, and skips the test
 * when no font is installed.
 */
#include "platform/draw/TextTextures.hpp"
#include "SoftwareCanvas.hpp"
#include "platform/draw/FontFile.hpp"

#include <gtest/gtest.h>

namespace starhop::draw {
namespace {

class TextTexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(canvas_.renderer()) << SDL_GetError();
        font_ = chooseFontFile(STARHOP_ASSETS_DIR);
        if (font_.empty()) GTEST_SKIP() << "no font installed";
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    // This runs even when SetUp skipped before TTF_Init, hence the question first.
    void TearDown() override {
        if (TTF_WasInit()) TTF_Quit();
    }

    SoftwareCanvas canvas_;
    std::string font_;
};

TEST_F(TextTexturesTest, SameTextAndSizeIsRenderedOnce) {
    TextTextures texts(canvas_.renderer(), font_);
    const TextTexture* score = texts.find("Score 10", 24.0f);
    ASSERT_NE(score, nullptr);
    EXPECT_GT(score->width, score->height);
    // Both 24.0 and 24.2 come to 24 pixels, so the same entry is returned.
    EXPECT_EQ(texts.find("Score 10", 24.2f), score) << "sizes are whole pixels";
    const TextTexture* bigger = texts.find("Score 10", 48.0f);
    ASSERT_NE(bigger, nullptr);
    EXPECT_NE(bigger, score);
    EXPECT_GT(bigger->height, score->height);
    EXPECT_EQ(texts.cachedTexts(), 2u);
}

TEST_F(TextTexturesTest, ARunningTimerDoesNotGrowTheCacheWithoutBound) {
    TextTextures texts(canvas_.renderer(), font_);
    const TextTexture* title = texts.find("Starhop", 24.0f);
    // The timer runs from 0.0 to 59.9, which is 600 different texts, so older ones have to be
    // dropped to stay within 256.
    for (int tenths = 0; tenths < 600; ++tenths) {
        ASSERT_NE(texts.find(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10), 24.0f),
                  nullptr);
        texts.find("Starhop", 24.0f); // shown every frame, so never the least recently used
    }
    EXPECT_LE(texts.cachedTexts(), 256u);
    // The address from before the loop shows that the title was kept all along.
    EXPECT_EQ(texts.find("Starhop", 24.0f), title);
}

TEST_F(TextTexturesTest, NothingToDrawForEmptyTextOrAMissingFont) {
    TextTextures texts(canvas_.renderer(), font_);
    EXPECT_EQ(texts.find("", 24.0f), nullptr);

    TextTextures fontless(canvas_.renderer(), "/nonexistent/font.ttf");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(fontless.find("Play", 24.0f), nullptr);
    // The second request must fail silently, as the newline check below allows one line in all.
    EXPECT_EQ(fontless.find("Play", 24.0f), nullptr);
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("/nonexistent/font.ttf"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find('\n'), warnings.size() - 1) << "one warning: " << warnings;
}

} // namespace
} // namespace starhop::draw
