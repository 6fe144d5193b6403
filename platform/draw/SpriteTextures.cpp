/*
 * Turns sprite names into SDL textures and remembers each outcome, good or bad. On a name's first
 * use find() calls load(), which checks the name, reads and parses the file and uploads the pixels
 * through makeSpriteTexture(). load() throws on failure; find() catches that, so drawing goes on
 * with the placeholder.
 */
#include "platform/draw/SpriteTextures.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace starhop::draw {
namespace {

PixelArt plainTexel() {
    return PixelArt{1, 1, {255, 255, 255, 255}};
}

PixelArt placeholderChecker() {
    return PixelArt{2, 2, {255, 0, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 255, 255}};
}

// Sprite names come from scene files; one must never reach a file outside the sprites folder.
bool isPlainFileName(const std::string& name) {
    return name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

SpriteTexture makeSpriteTexture(SDL_Renderer* renderer, const PixelArt& art) {
    SpriteTexture sprite;
    // In the renderer's own pixel format, so a copy needs no conversion of every pixel it draws: SDL's
    // software renderer then stretches rows as they are. Rows are four bytes a pixel, so a renderer
    // preferring another layout gets RGBA.
    SDL_RendererInfo info{};
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0 &&
        SDL_BYTESPERPIXEL(info.texture_formats[0]) == 4 && !SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[0]))
        format = info.texture_formats[0];
    // Source and target both take four bytes a pixel, so one buffer size and one row length, width
    // * 4, fit both.
    std::vector<uint8_t> pixels(art.rgba.size());
    if (SDL_ConvertPixels(art.width, art.height, SDL_PIXELFORMAT_RGBA32, art.rgba.data(), art.width * 4, format,
                          pixels.data(), art.width * 4) != 0)
        return sprite;
    sprite.texture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, art.width, art.height));
    // Size and opacity are filled in only once the texture exists, so callers can tell failure by
    // the null texture alone.
    if (!sprite.texture) return sprite;
    SDL_UpdateTexture(sprite.texture.get(), nullptr, pixels.data(), art.width * 4);
    SDL_SetTextureBlendMode(sprite.texture.get(), SDL_BLENDMODE_BLEND);
    sprite.width = art.width;
    sprite.height = art.height;
    sprite.opaque = true;
    // Alpha is each pixel's fourth byte, at 3, 7, 11 and so on; a single value below 255 makes the
    // whole sprite count as not opaque.
    for (std::size_t alpha = 3; alpha < art.rgba.size(); alpha += 4) sprite.opaque = sprite.opaque && art.rgba[alpha] == 255;
    return sprite;
}

// Both built-in pictures are uploaded up front, so find() has an answer that depends on no file.
SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::string spritesDir)
    : renderer_(renderer), spritesDir_(std::move(spritesDir)),
      plain_(makeSpriteTexture(renderer, plainTexel())),
      placeholder_(makeSpriteTexture(renderer, placeholderChecker())) {}

SpriteTexture SpriteTextures::load(const std::string& name) const {
    if (!isPlainFileName(name)) throw std::runtime_error("sprite '" + name + "': not a plain file name");
    // The ending is appended, not substituted, so a name with a dot keeps it: "rock.big" reads
    // rock.big.txt.
    const std::filesystem::path file = std::filesystem::path(spritesDir_) / (name + ".txt");
    SpriteTexture sprite = makeSpriteTexture(renderer_, parsePixelArt(name, readFile(file)));
    if (!sprite.texture) throw std::runtime_error("sprite '" + name + "': no texture: " + SDL_GetError());
    return sprite;
}

const SpriteTexture& SpriteTextures::find(const std::string& name) {
    // Answered before the cache is consulted, so the empty name is not counted by namesLoaded().
    if (name.empty()) return plain_;
    auto found = byName_.find(name);
    if (found == byName_.end()) {
        SpriteTexture loaded;
        try {
            loaded = load(name);
        } catch (const std::exception& problem) {
            std::cerr << "starhop: sprite '" << name << "' shows as a placeholder: " << problem.what()
                      << "\n";
        }
        // References to unordered_map elements survive rehashing and nothing here erases entries,
        // so a returned sprite stays valid as long as this object. SpriteBatch relies on that when
        // it keeps a pointer between calls.
        found = byName_.emplace(name, std::move(loaded)).first;
    }
    return found->second.texture ? found->second : placeholder_;
}

} // namespace starhop::draw
