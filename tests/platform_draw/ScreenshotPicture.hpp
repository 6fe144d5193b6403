#pragma once
// Reads a drawer's screenshot back so tests can look at the pixels it drew.
#include "platform/draw/Drawer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace starhop::draw {

struct Rgb {
    int r, g, b;
};

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Renderers may round blending differently; a few steps per channel is still the same colour.
inline bool nearColour(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
inline bool sameColour(Rgb a, Rgb b) { return nearColour(a, b, 6); }

class ScreenshotPicture {
public:
    // Empty (width 0) when the drawer could not save or the file cannot be read.
    static ScreenshotPicture take(Drawer& drawer, const std::string& path) {
        ScreenshotPicture picture;
        if (!drawer.saveScreenshot(path)) return picture;
        SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
        if (!loaded) return picture;
        picture.readPixels(loaded);
        return picture;
    }

    // Reads a PNG screenshot with SDL_image; a broken file reads as empty (width 0).
    static ScreenshotPicture loadPng(const std::string& path) {
        ScreenshotPicture picture;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return picture;
        picture.readPixels(loaded);
        return picture;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_.at(static_cast<size_t>(y) * width_ + x); }

    // Bounding box of the pixels of one colour inside a region; count 0 when there are none.
    struct Box {
        int left, top, right, bottom, count;
    };
    Box find(Rgb colour, int x0, int y0, int x1, int y1, int tolerance = 40) const {
        Box box{x1, y1, x0, y0, 0};
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (!nearColour(at(x, y), colour, tolerance)) continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y),
                       box.count + 1};
            }
        }
        return box;
    }

private:
    // Takes the pixels of a loaded picture, and frees it.
    void readPixels(SDL_Surface* loaded) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return;
        width_ = rgba->w;
        height_ = rgba->h;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) pixels_.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2]});
        }
        SDL_FreeSurface(rgba);
    }

    int width_ = 0, height_ = 0;
    std::vector<Rgb> pixels_;
};

} // namespace starhop::draw
