#include "platform/draw/SpriteTextures.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace starhop::draw {
namespace {

PixelArt plainTexel() { return PixelArt{1, 1, {255, 255, 255, 255}}; }

PixelArt placeholderChecker() {
    return PixelArt{2, 2, {255, 0, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 255, 255}};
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
    sprite.texture.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, art.width, art.height));
    if (!sprite.texture) return sprite;
    SDL_UpdateTexture(sprite.texture.get(), nullptr, art.rgba.data(), art.width * 4);
    SDL_SetTextureBlendMode(sprite.texture.get(), SDL_BLENDMODE_BLEND);
    sprite.width = art.width;
    sprite.height = art.height;
    return sprite;
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const std::string& spritesDir)
    : plain_(makeSpriteTexture(renderer, plainTexel())),
      placeholder_(makeSpriteTexture(renderer, placeholderChecker())) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator files(spritesDir, error);
    if (error) {
        std::cerr << "starhop: no sprites loaded, cannot open " << spritesDir << ": " << error.message() << "\n";
        return;
    }
    for (const fs::directory_entry& file : files) {
        if (file.path().extension() != ".txt") continue;
        const std::string name = file.path().stem().string();
        try {
            SpriteTexture sprite = makeSpriteTexture(renderer, parsePixelArt(name, readFile(file.path())));
            if (!sprite.texture)
                throw std::runtime_error("sprite '" + name + "': no texture: " + SDL_GetError());
            sprites_.emplace(name, std::move(sprite));
        } catch (const std::exception& problem) {
            std::cerr << "starhop: skipped a sprite: " << problem.what() << "\n";
        }
    }
}

const SpriteTexture& SpriteTextures::find(const std::string& name) {
    if (name.empty()) return plain_;
    const auto found = sprites_.find(name);
    if (found != sprites_.end()) return found->second;
    if (reportedMissing_.insert(name).second) std::cerr << "starhop: no sprite named '" << name << "'\n";
    return placeholder_;
}

} // namespace starhop::draw
