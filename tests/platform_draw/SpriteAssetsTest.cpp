#include "platform/draw/PixelArt.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace starhop::draw {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A sprite that does not parse shows as the magenta placeholder in the game, which is easy to miss on
// a screen that is not visited often: every shipped picture is checked here instead.
TEST(SpriteAssets, EveryShippedSpriteParsesAndShowsSomething) {
    int parsed = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(fs::path(STARHOP_ASSETS_DIR) / "sprites")) {
        if (file.path().extension() != ".txt") continue;
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        PixelArt art;
        ASSERT_NO_THROW(art = parsePixelArt(name, readFile(file.path())));
        int opaque = 0;
        for (size_t i = 3; i < art.rgba.size(); i += 4)
            opaque += art.rgba[i] > 0;
        EXPECT_GT(opaque, 0) << "every pixel is transparent";
        ++parsed;
    }
    EXPECT_GT(parsed, 0);
}

} // namespace
} // namespace starhop::draw
