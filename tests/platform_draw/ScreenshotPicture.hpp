#pragma once
// Reads a drawer's screenshot back so tests can look at the pixels it drew.
#include "platform/draw/Drawer.hpp"

#include <SDL.h>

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
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return picture;
        picture.width_ = rgba->w;
        picture.height_ = rgba->h;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) picture.pixels_.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2]});
        }
        SDL_FreeSurface(rgba);
        return picture;
    }

    // Reads a PNG screenshot. The drawer stores its pixels uncompressed, which is all this reads; it
    // checks every chunk's CRC and the zlib checksum, so a broken file reads as empty (width 0).
    static ScreenshotPicture loadPng(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        ScreenshotPicture picture;
        if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) return picture;
        auto bigEndian = [&](size_t at) {
            return uint32_t(file[at]) << 24 | uint32_t(file[at + 1]) << 16 | uint32_t(file[at + 2]) << 8 | file[at + 3];
        };
        int width = 0, height = 0;
        std::vector<uint8_t> zlib;
        for (size_t at = 8; at + 12 <= file.size();) {
            const size_t length = bigEndian(at);
            if (at + 12 + length > file.size()) return picture;
            uint32_t crc = 0xFFFFFFFFu; // bit by bit, not the drawer's table
            for (size_t i = at + 4; i < at + 8 + length; ++i) {
                crc ^= file[i];
                for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
            if ((crc ^ 0xFFFFFFFFu) != bigEndian(at + 8 + length)) return picture;
            const std::string type(file.begin() + at + 4, file.begin() + at + 8);
            if (type == "IHDR") {
                width = static_cast<int>(bigEndian(at + 8));
                height = static_cast<int>(bigEndian(at + 12));
                if (file[at + 16] != 8 || file[at + 17] != 2) return picture; // 8-bit RGB only
            }
            if (type == "IDAT") zlib.insert(zlib.end(), file.begin() + at + 8, file.begin() + at + 8 + length);
            at += 12 + length;
        }
        std::vector<uint8_t> raw;
        size_t at = 2;
        for (bool last = false; !last;) {
            if (at + 5 > zlib.size() || (zlib[at] & 6) != 0) return picture; // stored blocks only
            last = zlib[at] & 1;
            const size_t length = zlib[at + 1] | zlib[at + 2] << 8;
            if (at + 5 + length > zlib.size()) return picture;
            raw.insert(raw.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + length);
            at += 5 + length;
        }
        uint32_t a = 1, b = 0;
        for (uint8_t byte : raw) {
            a = (a + byte) % 65521;
            b = (b + a) % 65521;
        }
        if (at + 4 != zlib.size() || ((b << 16) | a) != (uint32_t(zlib[at]) << 24 | uint32_t(zlib[at + 1]) << 16 |
                                                         uint32_t(zlib[at + 2]) << 8 | zlib[at + 3]))
            return picture;
        if (raw.size() != static_cast<size_t>(width * 3 + 1) * height) return picture;
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = raw.data() + y * (width * 3 + 1);
            if (row[0] != 0) return ScreenshotPicture{}; // filter "none" only
            for (int x = 0; x < width; ++x)
                picture.pixels_.push_back({row[1 + x * 3], row[2 + x * 3], row[3 + x * 3]});
        }
        picture.width_ = width;
        picture.height_ = height;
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
    int width_ = 0, height_ = 0;
    std::vector<Rgb> pixels_;
};

} // namespace starhop::draw
