// Draws every sprite of assets/sprites on one PNG sheet, enlarged, over a grey checker that shows which
// pixels are transparent, and prints which sprite is where: for looking at the game's pictures without
// starting the game. The sprites are read by the game's own reader, so the sheet shows what the game
// shows, and a file the game would refuse is named and skipped.
//
//     build/preview_sprites OUT.png [--scale N] [--sprites DIR]
#include "platform/draw/PixelArt.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr int kColumns = 8;
constexpr int kGap = 4;    // sheet pixels between cells
constexpr int kChecker = 8; // sheet pixels per checker square

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct Sprite {
    std::string name;
    starhop::draw::PixelArt art;
};

std::vector<Sprite> readSprites(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt" && entry.path().filename() != "README.txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Sprite> sprites;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        try {
            sprites.push_back({file.stem().string(), starhop::draw::parsePixelArt(file.stem().string(), text.str())});
        } catch (const std::exception& problem) {
            std::fprintf(stderr, "skipped: %s\n", problem.what());
        }
    }
    return sprites;
}

Surface checkerSheet(int width, int height) {
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) return sheet;
    for (int y = 0; y < height; y += kChecker)
        for (int x = 0; x < width; x += kChecker) {
            const Uint8 grey = ((x / kChecker) + (y / kChecker)) % 2 ? 160 : 110;
            const SDL_Rect square{x, y, kChecker, kChecker};
            SDL_FillRect(sheet.get(), &square, SDL_MapRGB(sheet->format, grey, grey, grey));
        }
    return sheet;
}
} // namespace

int main(int argc, char** argv) {
    std::string output;
    int scale = 4;
    std::filesystem::path folder = std::filesystem::path(STARHOP_ASSETS) / "sprites";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--scale" && i + 1 < argc) scale = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--sprites" && i + 1 < argc) folder = argv[++i];
        else output = arg;
    }
    if (output.empty()) {
        std::fprintf(stderr, "usage: preview_sprites OUT.png [--scale N] [--sprites DIR]\n");
        return 2;
    }
    const std::vector<Sprite> sprites = readSprites(folder);
    if (sprites.empty()) {
        std::fprintf(stderr, "no sprites in %s\n", folder.string().c_str());
        return 1;
    }
    int cellWidth = 0, cellHeight = 0;
    for (const Sprite& sprite : sprites) {
        cellWidth = std::max(cellWidth, sprite.art.width * scale + kGap);
        cellHeight = std::max(cellHeight, sprite.art.height * scale + kGap);
    }
    const int count = int(sprites.size());
    Surface sheet = checkerSheet(cellWidth * std::min(kColumns, count), cellHeight * ((count + kColumns - 1) / kColumns));
    if (!sheet) {
        std::fprintf(stderr, "cannot make the sheet: %s\n", SDL_GetError());
        return 1;
    }
    for (int index = 0; index < count; ++index) {
        const Sprite& sprite = sprites[std::size_t(index)];
        // The surface only reads the pixels, which outlive it.
        Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(sprite.art.rgba.data()), sprite.art.width,
                                                           sprite.art.height, 32, sprite.art.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32));
        if (!picture) continue;
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect place{(index % kColumns) * cellWidth, (index / kColumns) * cellHeight, sprite.art.width * scale,
                       sprite.art.height * scale};
        SDL_BlitScaled(picture.get(), nullptr, sheet.get(), &place);
        std::printf("row %d, column %d: %s (%dx%d)\n", index / kColumns + 1, index % kColumns + 1, sprite.name.c_str(),
                    sprite.art.width, sprite.art.height);
    }
    if (IMG_SavePNG(sheet.get(), output.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", output.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", output.c_str(), sheet->w, sheet->h);
    return 0;
}
