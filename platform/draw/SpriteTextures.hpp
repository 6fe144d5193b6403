#pragma once
// The game's sprites as GPU textures, each read from its file the first time something draws it and
// kept from then on. The pictures are a few small text files, so the first frame that shows one barely
// notices the read, and a scene never pays for pictures it does not show.
#include "platform/draw/PixelArt.hpp"
#include "platform/draw/SdlHandles.hpp"

#include <string>
#include <unordered_map>

namespace starhop::draw {

struct SpriteTexture {
    TexturePtr texture;
    int width = 0, height = 0;
    // Every texel fully covers what is under it: drawn untinted by alpha, it needs no blending.
    bool opaque = false;
};

class SpriteTextures {
public:
    // Sprites are read from spritesDir/NAME.txt on demand.
    SpriteTextures(SDL_Renderer* renderer, std::string spritesDir);

    // The named sprite, or the placeholder (a magenta and black checker) when the file is missing or
    // malformed; the reason is reported on stderr once per name, and the file is not read again.
    // An empty name is a plain white texel, which the tint colours.
    const SpriteTexture& find(const std::string& name);
    // Names looked up so far, found or not: each was read from disk exactly once.
    size_t namesLoaded() const { return byName_.size(); }

private:
    // Null when the sprite cannot be had; the reason is in the exception's message.
    SpriteTexture load(const std::string& name) const;

    SDL_Renderer* renderer_;
    std::string spritesDir_;
    SpriteTexture plain_;
    SpriteTexture placeholder_;
    // A name that failed maps to an empty texture, so find() answers with the placeholder for it.
    std::unordered_map<std::string, SpriteTexture> byName_;
};

// Uploads pixels as a texture; an empty texture when the renderer refuses.
SpriteTexture makeSpriteTexture(SDL_Renderer* renderer, const PixelArt& art);

} // namespace starhop::draw
