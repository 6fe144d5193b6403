#pragma once
// Every sprite of the game as a GPU texture, made once when the window opens: the sprite set is small
// and loading it up front means no frame ever waits for a file.
#include "platform/draw/PixelArt.hpp"
#include "platform/draw/SdlHandles.hpp"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace starhop::draw {

struct SpriteTexture {
    TexturePtr texture;
    int width = 0, height = 0;
};

class SpriteTextures {
public:
    // Loads every NAME.txt in spritesDir. A missing folder or a malformed file is reported on stderr
    // and skipped: the game still runs, and the missing picture shows as the placeholder.
    SpriteTextures(SDL_Renderer* renderer, const std::string& spritesDir);

    // The named sprite, or the placeholder (a magenta checker, reported once per name) when there is none.
    // An empty name is a plain white texel, which the tint colours.
    const SpriteTexture& find(const std::string& name);
    size_t count() const { return sprites_.size(); }

private:
    SpriteTexture plain_;
    SpriteTexture placeholder_;
    std::unordered_map<std::string, SpriteTexture> sprites_;
    std::unordered_set<std::string> reportedMissing_;
};

// Uploads pixels as a blended texture; an empty texture when the renderer refuses.
SpriteTexture makeSpriteTexture(SDL_Renderer* renderer, const PixelArt& art);

} // namespace starhop::draw
