#include "platform/draw/PixelArt.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace starhop::draw {
namespace {

namespace fs = std::filesystem;

const fs::path kSprites = fs::path(STARHOP_ASSETS_DIR) / "sprites";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SpriteAssets, EverySpriteParsesAtAGameSize) {
    int parsed = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(kSprites)) {
        if (file.path().extension() != ".txt") continue;
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        PixelArt art;
        ASSERT_NO_THROW(art = parsePixelArt(name, readFile(file.path())));
        EXPECT_TRUE(art.width == 16 || art.width == 32) << "width " << art.width;
        EXPECT_EQ(art.width, art.height);
        ++parsed;
    }
    EXPECT_GT(parsed, 0);
}

TEST(SpriteAssets, TheGameFindsEveryPictureItAsksFor) {
    const std::set<std::string> needed{
        "player_idle",  "player_run1",   "player_run2",  "player_jump",  "player_slide", "player_crouch",
        "ground",       "ground_fill",   "brick",        "spikes",       "portal",       "teleport",
        "star",         "star_dark",     "joystick_base", "joystick_knob", "button_jump", "button_slide",
        "button_plain", "slider_track",  "slider_knob",  "cloud",        "effect_start", "effect_dead"};
    for (const std::string& name : needed)
        EXPECT_TRUE(fs::exists(kSprites / (name + ".txt"))) << name;
}

TEST(SpriteAssets, PicturesAreNotBlank) {
    for (const fs::directory_entry& file : fs::directory_iterator(kSprites)) {
        if (file.path().extension() != ".txt") continue;
        const PixelArt art = parsePixelArt(file.path().stem().string(), readFile(file.path()));
        int opaque = 0;
        for (size_t i = 3; i < art.rgba.size(); i += 4) opaque += art.rgba[i] > 0;
        EXPECT_GT(opaque, art.width * art.height / 10) << file.path().stem();
    }
}

} // namespace
} // namespace starhop::draw
