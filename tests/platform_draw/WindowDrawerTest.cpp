/*
 * Draws small scenes through a window drawer and checks the pixels read back from the drawer's own
 * screenshots. A test fills list_, drawAndShoot hands it to the drawer, saves a BMP and loads that
 * into a ScreenshotPicture, and the test then samples single pixels or searches for the bounding
 * box of a colour. World positions are in units with y up, while UI items and samples are in
 * pixels from the top left with y down. The fixture opens a new drawer for each test and skips the
 * test when no window can be made.
 */
#include "ScreenshotPicture.hpp"
#include "platform/draw/Drawer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace starhop::draw {
namespace {

constexpr ScreenSize kScreen{200, 200};
// The sky as the drawer takes it and, below, as a screenshot gives it back; the two must change
// together.
constexpr Color kSky{40, 44, 70, 255};
constexpr Rgb kSkyRgb{40, 44, 70};
// With halfHeight 5 on a 200 pixel high screen, one world unit is 20 pixels.
constexpr float kPixelsPerUnit = 20.0f;

// A square centred on x and y. It has no sprite name, so the tint is the colour seen.
WorldSprite plainRect(float x, float y, float size, Color colour, int order = 0) {
    WorldSprite rect;
    rect.x = x;
    rect.y = y;
    rect.width = rect.height = size;
    rect.tint = colour;
    rect.order = order;
    return rect;
}

// The tests' sprites (tests/platform_draw/data/sprites) have the system font as their only font.
class WindowDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Off screen with SDL's software renderer, as on a build server, unless SDL_VIDEODRIVER asks for
        // a real one (SDL_VIDEODRIVER=x11 under xvfb-run tests the GPU renderer): a hint gives way to
        // the environment variable.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        drawer_ = openWindowDrawer("starhop draw test", kScreen, STARHOP_TEST_DATA);
        // Skipping here keeps the test body from running, so the tests can use drawer_ without a
        // null check.
        if (!drawer_) GTEST_SKIP() << "no window can be made here (the reason is on stderr)";
        // The camera is away from the world's origin, so a square placed at the camera reaches
        // pixel (100, 100) only if the drawer takes the camera into account.
        list_.camera = Camera{3.0f, -2.0f, 5.0f, kSky};
    }

    // A file name of this test's own, so tests running in parallel do not share files. Parameterised
    // test names hold a '/', which is no part of a file name.
    static std::string scratchFile(const std::string& extension) {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return ::testing::TempDir() + "starhop_draw_" + name + extension;
    }

    // Draws exactly one frame, which the tests that check framesDrawn count on. A failed
    // screenshot comes back empty, and the checks in here do not stop the caller: tests assert a
    // width above 0 before they sample, because at() throws outside the picture.
    ScreenshotPicture drawAndShoot() {
        drawer_->draw(list_);
        const std::string path = scratchFile(".bmp");
        ScreenshotPicture picture = ScreenshotPicture::take(*drawer_, path);
        // The pixels are already in memory, so the file can go at once and a later call in the
        // same test can use its name again.
        std::remove(path.c_str());
        EXPECT_EQ(picture.width(), kScreen.width);
        EXPECT_EQ(picture.height(), kScreen.height);
        return picture;
    }

    std::unique_ptr<Drawer> drawer_;
    // Kept between draws, so a test that draws twice must clear or replace what it no longer wants
    // shown.
    DrawList list_;
};

TEST_F(WindowDrawerTest, RectangleAtTheCameraCentreIsDrawnInTheMiddleOverTheSky) {
    EXPECT_EQ(drawer_->screenSize().width, kScreen.width);
    EXPECT_EQ(drawer_->screenSize().height, kScreen.height);
    list_.world.push_back(plainRect(list_.camera.x, list_.camera.y, 2.0f, Color{255, 0, 0, 255}));

    const ScreenshotPicture picture = drawAndShoot();
    ASSERT_GT(picture.width(), 0);
    EXPECT_PRED2(sameColour, picture.at(100, 100), (Rgb{255, 0, 0}));
    EXPECT_PRED2(sameColour, picture.at(0, 0), kSkyRgb);
    EXPECT_PRED2(sameColour, picture.at(199, 199), kSkyRgb);
    // 2 units wide: 40 pixels, from 80 to 119.
    const auto red = picture.find({255, 0, 0}, 0, 0, 200, 200, 6);
    EXPECT_EQ(red.left, 80);
    EXPECT_EQ(red.right, 119);
    EXPECT_EQ(red.top, 80);
    EXPECT_EQ(red.bottom, 119);
    EXPECT_EQ(drawer_->framesDrawn(), 1);
}

TEST_F(WindowDrawerTest, NothingToSaveBeforeTheFirstFrame) {
    // The folder exists and the name is usable, so the missing frame is the reason for the
    // refusal.
    EXPECT_FALSE(drawer_->saveScreenshot(::testing::TempDir() + "starhop_never.bmp"));
}

// The quad test sprite is red, green / blue, white. Each case draws it 4x4 units (80 pixels) at the
// camera centre and lists what a 4x4 grid of samples 20 pixels apart sees, top row first.
struct PlacementCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*change)(WorldSprite&);
    const char* expected; // 16 letters: R, G, B, W, K (black)
};

class SpritePlacement : public WindowDrawerTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpritePlacement, ShowsThePictureTransformedAsAsked) {
    WorldSprite quad;
    quad.sprite = "quad";
    quad.x = list_.camera.x;
    quad.y = list_.camera.y;
    quad.width = quad.height = 4.0f;
    // Applied last, so that a case can override the values set above.
    GetParam().change(quad);
    list_.world.push_back(quad);

    const ScreenshotPicture picture = drawAndShoot();
    ASSERT_GT(picture.width(), 0);
    // Black is in no texel of the sprite. It appears under the red tint, which multiplies the
    // channels: green and blue turn black, while white turns red.
    const std::map<char, Rgb> colours{
        {'R', {255, 0, 0}}, {'G', {0, 255, 0}}, {'B', {0, 0, 255}}, {'W', {255, 255, 255}}, {'K', {0, 0, 0}}};
    // Distances from the centre pixel 100. The sprite covers 60 to 139, so the samples at 70, 90,
    // 110 and 130 sit in the middle of four 20 pixel cells, two to each 40 pixel texel and well
    // away from its edges.
    const int samples[] = {-30, -10, 10, 30};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The four strings of a case join into one of 16 letters. Row 2, column 3 is letter
            // 11, sampled at pixel (130, 110), which is W in the plain case.
            const char letter = GetParam().expected[row * 4 + column];
            const Rgb seen = picture.at(100 + samples[column], 100 + samples[row]);
            EXPECT_TRUE(sameColour(seen, colours.at(letter)))
                << "row " << row << " column " << column << ": expected " << letter << ", saw " << seen;
        }
    }
}

// A counter-clockwise quarter turn brings the right-hand column to the top: green and white lie
// above red and blue, giving GGWW over RRBB.
INSTANTIATE_TEST_SUITE_P(
    Table, SpritePlacement,
    ::testing::Values(
        PlacementCase{"plain", [](WorldSprite&) {}, "RRGG" "RRGG" "BBWW" "BBWW"},
        PlacementCase{"mirrored", [](WorldSprite& s) { s.flipX = true; }, "GGRR" "GGRR" "WWBB" "WWBB"},
        PlacementCase{"quarter_turn_counter_clockwise", [](WorldSprite& s) { s.angleDegrees = 90.0f; },
                      "GGWW" "GGWW" "RRBB" "RRBB"},
        PlacementCase{"half_turn", [](WorldSprite& s) { s.angleDegrees = 180.0f; }, "WWBB" "WWBB" "GGRR" "GGRR"},
        PlacementCase{"mirrored_then_turned",
                      [](WorldSprite& s) {
                          // Mirroring comes before the turn, whichever field is set first. The
                          // other way round would show WWGG over BBRR.
                          s.flipX = true;
                          s.angleDegrees = 90.0f;
                      },
                      "RRBB" "RRBB" "GGWW" "GGWW"},
        PlacementCase{"tinted_red", [](WorldSprite& s) { s.tint = {255, 0, 0, 255}; }, "RRKK" "RRKK" "KKRR" "KKRR"},
        PlacementCase{"repeated_twice_across", [](WorldSprite& s) { s.repeatU = 2.0f; }, "RGRG" "RGRG" "BWBW" "BWBW"},
        PlacementCase{"repeated_twice_down", [](WorldSprite& s) { s.repeatV = 2.0f; }, "RRGG" "BBWW" "RRGG" "BBWW"},
        PlacementCase{"repeated_and_turned",
                      [](WorldSprite& s) {
                          // The repeat runs along the sprite's own width, so after the quarter
                          // turn the two copies lie one above the other.
                          s.repeatU = 2.0f;
                          s.angleDegrees = 90.0f;
                      },
                      "GGWW" "RRBB" "GGWW" "RRBB"},
        // A quarter of the picture is half a texel: the scroll is exact, not rounded to whole texels.
        PlacementCase{"scrolled_a_quarter_and_repeated_one_and_a_half",
                      [](WorldSprite& s) {
                          // The samples read the picture at 0.25 + 1.5 * 0.125 = 0.44, then 0.81,
                          // 1.19 and 1.56. Without the whole repeats that is left, right, left,
                          // right: RGRG.
                          s.offsetU = 0.25f;
                          s.repeatU = 1.5f;
                      },
                      "RGRG" "RGRG" "BWBW" "BWBW"},
        // Mirroring flips the drawn sprite as a whole, scroll included: R|GG|R is its own mirror image,
        // where mirroring only the picture would show G|RR|G.
        PlacementCase{"scrolled_a_quarter_and_mirrored",
                      [](WorldSprite& s) {
                          s.offsetU = 0.25f;
                          s.flipX = true;
                      },
                      "RGGR" "RGGR" "BWWB" "BWWB"},
        PlacementCase{"scrolled_repeated_and_mirrored",
                      [](WorldSprite& s) {
                          // This is the RGRG of the unmirrored case read backwards.
                          s.offsetU = 0.25f;
                          s.repeatU = 1.5f;
                          s.flipX = true;
                      },
                      "GRGR" "GRGR" "WBWB" "WBWB"},
        PlacementCase{"scrolled_half_across", [](WorldSprite& s) { s.offsetU = 0.5f; }, "GGRR" "GGRR" "WWBB" "WWBB"},
        PlacementCase{"scrolled_half_down", [](WorldSprite& s) { s.offsetV = 0.5f; }, "BBWW" "BBWW" "RRGG" "RRGG"}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.what); });

// A picture stretched far past the screen is drawn only as far as it is seen, and must still show the
// texels that belong where the screen cuts it, mirrored or not.
TEST_F(WindowDrawerTest, APictureStretchedFarPastTheScreenShowsItsMiddle) {
    for (const bool mirrored : {false, true}) {
        WorldSprite quad;
        quad.sprite = "quad";
        quad.x = list_.camera.x;
        quad.y = list_.camera.y;
        // 400 units are 8000 pixels, so each texel is 4000 pixels wide and the 200 pixel screen
        // sees just the place where they meet.
        quad.width = quad.height = 400.0f;
        quad.flipX = mirrored;
        // Replaces the list, so the second round does not draw over the first round's sprite.
        list_.world = {quad};
        const ScreenshotPicture picture = drawAndShoot();
        ASSERT_GT(picture.width(), 0);
        // The picture's middle is where its four texels meet, at the camera: the screen's corners show them.
        const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
        EXPECT_PRED2(sameColour, picture.at(5, 5), mirrored ? green : red) << mirrored;
        EXPECT_PRED2(sameColour, picture.at(194, 5), mirrored ? red : green) << mirrored;
        EXPECT_PRED2(sameColour, picture.at(5, 194), mirrored ? white : blue) << mirrored;
        EXPECT_PRED2(sameColour, picture.at(194, 194), mirrored ? blue : white) << mirrored;
    }
}

TEST_F(WindowDrawerTest, HigherOrderDrawsOnTopAndEqualOrdersKeepListOrder) {
    const float x = list_.camera.x, y = list_.camera.y;
    list_.world.push_back(plainRect(x, y, 4.0f, {0, 255, 0, 255}, 1)); // green, 80 px
    list_.world.push_back(plainRect(x, y, 6.0f, {255, 0, 0, 255}, 0)); // red, 120 px, listed later but lower
    list_.world.push_back(plainRect(x, y, 2.0f, {0, 0, 255, 255}, 1)); // blue, 40 px, same order as green

    // The squares share a centre and reach 20, 40 and 60 pixels from it, so the samples at 100,
    // 130 and 150 each meet one more layer. Drawn purely in list order, red would cover green at
    // 130.
    const ScreenshotPicture picture = drawAndShoot();
    ASSERT_GT(picture.width(), 0);
    EXPECT_PRED2(sameColour, picture.at(100, 100), (Rgb{0, 0, 255}));
    EXPECT_PRED2(sameColour, picture.at(130, 100), (Rgb{0, 255, 0}));
    EXPECT_PRED2(sameColour, picture.at(150, 100), (Rgb{255, 0, 0}));
}

TEST_F(WindowDrawerTest, SpritesOffTheCameraAreNotOnScreen) {
    // Its centre is 140 pixels right of the middle, at 240, so even its left edge at 220 is past
    // the screen's 200.
    list_.world.push_back(plainRect(list_.camera.x + 7.0f, list_.camera.y, 2.0f, {255, 0, 0, 255}));
    const ScreenshotPicture picture = drawAndShoot();
    ASSERT_GT(picture.width(), 0);
    EXPECT_EQ(picture.find({255, 0, 0}, 0, 0, 200, 200, 6).count, 0);
}

TEST_F(WindowDrawerTest, UnknownSpriteShowsThePlaceholder) {
    // The white tint leaves the placeholder's own colours unchanged.
    WorldSprite missing = plainRect(list_.camera.x, list_.camera.y, 4.0f, {255, 255, 255, 255});
    missing.sprite = "no_such_sprite";
    list_.world.push_back(missing);
    const ScreenshotPicture picture = drawAndShoot();
    ASSERT_GT(picture.width(), 0);
    // The 80 pixel placeholder is a checker of two by two, so these samples fall in its top left
    // and top right squares.
    EXPECT_PRED2(sameColour, picture.at(80, 80), (Rgb{255, 0, 255}));
    EXPECT_PRED2(sameColour, picture.at(120, 80), (Rgb{0, 0, 0}));
}

TEST_F(WindowDrawerTest, DebugShapesAreDrawnOverTheWorld) {
    // This square spans pixels 10 to 190 and lies behind both shapes, so they are found only if
    // they are drawn after the world.
    list_.world.push_back(plainRect(list_.camera.x, list_.camera.y, 9.0f, {0, 0, 255, 255}));
    DebugShape circle;
    circle.kind = DebugShape::Kind::Circle;
    circle.x0 = list_.camera.x;
    circle.y0 = list_.camera.y;
    circle.radius = 2.0f;
    circle.color = {255, 255, 0, 255};
    // The kind is left at its default, which the checks below need to be a line.
    DebugShape line;
    line.x0 = list_.camera.x - 4.0f;
    line.x1 = list_.camera.x + 4.0f;
    line.y0 = line.y1 = list_.camera.y + 3.0f;
    line.color = {0, 255, 0, 255};
    list_.debug = {circle, line};

    const ScreenshotPicture picture = drawAndShoot();
    ASSERT_GT(picture.width(), 0);
    // The search uses its wide default tolerance of 40 a channel, which still keeps yellow, green
    // and blue apart.
    const auto yellow = picture.find({255, 255, 0}, 0, 0, 200, 200);
    EXPECT_NEAR(yellow.left, 100 - 2 * kPixelsPerUnit, 2);
    EXPECT_NEAR(yellow.right, 100 + 2 * kPixelsPerUnit, 2);
    EXPECT_NEAR(yellow.top, 100 - 2 * kPixelsPerUnit, 2);
    EXPECT_NEAR(yellow.bottom, 100 + 2 * kPixelsPerUnit, 2);
    EXPECT_PRED2(sameColour, picture.at(100, 100), (Rgb{0, 0, 255})) << "a circle is an outline";
    const auto green = picture.find({0, 255, 0}, 0, 0, 200, 200);
    // Three units above the centre is pixel row 100 - 60 = 40. Top and bottom are both checked
    // against it, so the line must also be thin.
    EXPECT_NEAR(green.top, 100 - 3 * kPixelsPerUnit, 1);
    EXPECT_NEAR(green.bottom, 100 - 3 * kPixelsPerUnit, 1);
    EXPECT_NEAR(green.left, 100 - 4 * kPixelsPerUnit, 1);
    EXPECT_NEAR(green.right, 100 + 4 * kPixelsPerUnit, 1);
}

TEST_F(WindowDrawerTest, UiImagesStretchToTheirRectanglesAndColourRectsBlend) {
    list_.world.push_back(plainRect(list_.camera.x, list_.camera.y, 10.0f, {0, 0, 0, 255})); // whole screen
    // Covers pixels 10 to 69 across and 20 to 59 down. The first four samples below lie one pixel
    // inside its corners, and the one at 72 lies just outside.
    UiItem image;
    image.sprite = "quad";
    image.x = 10;
    image.y = 20;
    image.width = 60;
    image.height = 40;
    // Has no sprite name, so it is a plain rectangle of its colour.
    UiItem veil;
    veil.x = 100;
    veil.y = 100;
    veil.width = 50;
    veil.height = 50;
    veil.color = {255, 255, 255, 128};
    list_.ui = {image, veil};

    const ScreenshotPicture picture = drawAndShoot();
    ASSERT_GT(picture.width(), 0);
    EXPECT_PRED2(sameColour, picture.at(11, 21), (Rgb{255, 0, 0}));
    EXPECT_PRED2(sameColour, picture.at(68, 21), (Rgb{0, 255, 0}));
    EXPECT_PRED2(sameColour, picture.at(11, 58), (Rgb{0, 0, 255}));
    EXPECT_PRED2(sameColour, picture.at(68, 58), (Rgb{255, 255, 255}));
    EXPECT_PRED2(sameColour, picture.at(72, 21), (Rgb{0, 0, 0}));
    // White at alpha 128 over black gives 255 * 128 / 255 = 128, and the tolerance of sameColour
    // allows for rounding.
    EXPECT_PRED2(sameColour, picture.at(125, 125), (Rgb{128, 128, 128}));
    EXPECT_PRED2(sameColour, picture.at(155, 125), (Rgb{0, 0, 0}));
}

struct TextCase {
    const char* what;
    UiItem::Align align;
    int boxLeft, boxRight; // where the letter must lie, in pixels
};

class TextPlacement : public WindowDrawerTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextPlacement, TextSitsInItsRectangleByAlignmentAndVerticallyCentred) {
    UiItem text;
    text.kind = UiItem::Kind::Text;
    text.text = "I";
    // The rectangle runs from 40 to 140, so its middle is 90 and not the screen's 100: text
    // centred on the screen would miss.
    text.x = 20;
    text.y = 40;
    text.width = 160;
    text.height = 100;
    text.fontPixels = 40;
    text.align = GetParam().align;
    text.color = {255, 200, 0, 255};
    list_.ui.push_back(text);

    const ScreenshotPicture picture = drawAndShoot();
    ASSERT_GT(picture.width(), 0);
    const auto letter = picture.find({255, 200, 0}, 0, 0, 200, 200);
    // Must come before the bounds: when nothing matches, find returns left 200 and right 0, which
    // would satisfy both of them.
    ASSERT_GT(letter.count, 20);
    EXPECT_GE(letter.left, GetParam().boxLeft);
    EXPECT_LE(letter.right, GetParam().boxRight);
    // Six pixels of slack, as the letter need not sit exactly in the middle of its line of text.
    EXPECT_NEAR((letter.top + letter.bottom) / 2.0, 90.0, 6.0);
}

INSTANTIATE_TEST_SUITE_P(Table, TextPlacement,
                         ::testing::Values(TextCase{"left", UiItem::Align::Left, 20, 45},
                                           TextCase{"centre", UiItem::Align::Centre, 85, 115},
                                           TextCase{"right", UiItem::Align::Right, 155, 180}),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.what); });

TEST_F(WindowDrawerTest, InfinitySignIsDrawnAsAWideGlyph) {
    UiItem text;
    text.kind = UiItem::Kind::Text;
    text.text = "\u221E"; // a font without it would draw a tall missing-glyph box instead
    text.width = 200;
    text.height = 200;
    text.fontPixels = 64;
    // Colour and alignment are not set; the checks below count on white and centred text.
    list_.ui.push_back(text);

    const ScreenshotPicture picture = drawAndShoot();
    ASSERT_GT(picture.width(), 0);
    // The sky is far from white in every channel, so the wide default tolerance finds only the
    // glyph and its smoothed edges.
    const auto glyph = picture.find({255, 255, 255}, 0, 0, 200, 200);
    ASSERT_GT(glyph.count, 50);
    EXPECT_GT(glyph.right - glyph.left, 1.5 * (glyph.bottom - glyph.top));
    EXPECT_NEAR((glyph.left + glyph.right) / 2.0, 100.0, 6.0);
}

TEST_F(WindowDrawerTest, ScreenshotShowsTheLastFrame) {
    list_.world.push_back(plainRect(list_.camera.x, list_.camera.y, 2.0f, {255, 0, 0, 255}));
    drawer_->draw(list_);
    // The first frame's red square must be gone from the second frame, so red at the centre would
    // mean an old picture was saved.
    list_.world.clear();
    list_.camera.background = {0, 90, 0, 255};
    const ScreenshotPicture picture = drawAndShoot();
    ASSERT_GT(picture.width(), 0);
    EXPECT_PRED2(sameColour, picture.at(100, 100), (Rgb{0, 90, 0}));
    EXPECT_EQ(drawer_->framesDrawn(), 2);
}

TEST_F(WindowDrawerTest, PngAndBmpScreenshotsHoldTheSamePixelsAndSavingDrawsNothing) {
    // Covers pixels 60 to 99 both ways, above and left of the centre, so a picture saved upside
    // down in both formats would still fail the sample at (70, 70).
    list_.world.push_back(plainRect(list_.camera.x - 1.0f, list_.camera.y + 1.0f, 2.0f, {255, 0, 0, 255}));
    UiItem label;
    label.kind = UiItem::Kind::Text;
    label.text = "Starhop";
    label.width = 200;
    label.height = 60;
    list_.ui.push_back(label);
    const ScreenshotPicture bmp = drawAndShoot();
    ASSERT_GT(bmp.width(), 0);

    const std::string path = scratchFile(".PNG");
    // Nothing is drawn between the two saves, so both files must hold the same frame.
    ASSERT_TRUE(drawer_->saveScreenshot(path));
    const ScreenshotPicture png = ScreenshotPicture::loadPng(path);
    std::remove(path.c_str());
    ASSERT_EQ(png.width(), bmp.width());
    ASSERT_EQ(png.height(), bmp.height());
    // Both formats keep pixels without loss, so the tolerance is 0. Counting the differences gives
    // one message instead of up to 40000.
    int differing = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) differing += !nearColour(png.at(x, y), bmp.at(x, y), 0);
    EXPECT_EQ(differing, 0);
    EXPECT_PRED2(sameColour, png.at(70, 70), (Rgb{255, 0, 0}));
    // The one frame is from drawAndShoot; the second save must not have drawn another.
    EXPECT_EQ(drawer_->framesDrawn(), 1);
}

TEST_F(WindowDrawerTest, ScreenshotIntoAMissingFolderFails) {
    // With a frame drawn there is something to save, which leaves the missing folder as the reason
    // for both refusals.
    drawer_->draw(list_);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(drawer_->saveScreenshot(::testing::TempDir() + "no_such_folder/shot.png"));
    EXPECT_FALSE(drawer_->saveScreenshot(::testing::TempDir() + "no_such_folder/shot.bmp"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot save"), std::string::npos);
}

} // namespace
} // namespace starhop::draw
