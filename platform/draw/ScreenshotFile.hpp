#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace starhop::draw {

// Writes a frame's pixels (rows top to bottom, R, G, B bytes) as PNG when the path ends in ".png"
// (any case), else as BMP. False, with the reason on stderr, when the file cannot be written.
bool saveScreenshotFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

} // namespace starhop::draw
