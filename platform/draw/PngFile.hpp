#pragma once
// A minimal PNG writer for screenshots, so a saved frame opens in any image viewer without SDL_image
// or zlib. The pixels are stored uncompressed (deflate's "stored" blocks): a screenshot is written
// rarely, and a larger file is a fair price for no extra library on the phone.
#include <cstdint>
#include <string>
#include <vector>

namespace starhop::draw {

// rgb holds width * height pixels, rows top to bottom, 3 bytes each. False when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

} // namespace starhop::draw
