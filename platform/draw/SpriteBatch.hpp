#pragma once
// World sprites as textured quads, gathered while they share a picture and a blend mode and handed to
// the renderer in one call: a strip of ground tiles, or a row of them, is one draw instead of one
// copy per tile. Mirroring, tint and tiling are all in the corners of the quads.
#include "platform/draw/SpriteTextures.hpp"

#include <SDL.h>

#include <vector>

namespace starhop::draw {

class SpriteBatch {
public:
    explicit SpriteBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Starts a new batch when the picture or the blend mode changes.
    void use(const SpriteTexture& picture, bool blended);
    // One quad: corners on screen in the order top-left, top-right, bottom-right, bottom-left, and
    // the picture's texel rectangle [u0, u1) x [v0, v1) laid on them in that order.
    void addQuad(const SDL_FPoint (&corners)[4], float u0, float v0, float u1, float v1, SDL_Color tint);
    // Draws what is gathered.
    void flush();
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Renderer* renderer_;
    const SpriteTexture* picture_ = nullptr;
    bool blended_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace starhop::draw
