#pragma once
// Sprites are drawn as text so they can be edited and reviewed like code (see assets/sprites/README.md).
// This turns one such file into RGBA pixels; it knows nothing about SDL so tools and tests can use it.
#include <cstdint>
#include <string>
#include <vector>

namespace starhop::draw {

struct PixelArt {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height pixels, rows top to bottom, 4 bytes each (R, G, B, A)
};

// Throws std::runtime_error naming the sprite, the line and the problem when the text is malformed.
PixelArt parsePixelArt(const std::string& name, const std::string& text);

} // namespace starhop::draw
