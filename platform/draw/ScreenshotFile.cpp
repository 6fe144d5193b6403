/*
 * Turns a frame's raw RGB bytes into an image file. The path's ending picks the format, the bytes
 * are wrapped in an SDL surface, and SDL_image or SDL writes it out. A failure at any step comes
 * back as false and is reported once, by the outer function.
 */
#include "platform/draw/ScreenshotFile.hpp"

#include "platform/draw/SdlHandles.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <iostream>

namespace starhop::draw {
namespace {

bool endsWithPng(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ending = path.substr(path.size() - 4);
    // The lambda takes unsigned char because tolower is undefined for negative values, which UTF-8
    // bytes in a path can be as plain char.
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return ending == ".png";
}

bool writePicture(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, bool png) {
    // The surface reads by width and height alone, so the buffer must match exactly: 4 x 2 pixels
    // need 24 bytes.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3) return false;
    // SDL only reads from the pixels here; the surface does not outlive this call.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb.data()), width, height, 24,
                                                          width * 3, SDL_PIXELFORMAT_RGB24));
    if (!surface) return false;
    return (png ? IMG_SavePNG(surface.get(), path.c_str()) : SDL_SaveBMP(surface.get(), path.c_str())) == 0;
}

} // namespace

bool saveScreenshotFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
    const bool saved = writePicture(path, width, height, rgb, endsWithPng(path));
    if (!saved) std::cerr << "starhop: cannot save the screenshot to " << path << "\n";
    return saved;
}

} // namespace starhop::draw
