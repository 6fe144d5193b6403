#pragma once
#include "platform/draw/DrawList.hpp"
#include "platform/draw/SpriteTextures.hpp"
#include "platform/draw/ViewTransform.hpp"

namespace starhop::draw {

// Draws one world sprite: placed through the camera, tinted, flipped, rotated about its centre, with
// its picture tiled and scrolled across the rectangle. Pieces that are off screen are skipped, so a
// long strip of ground costs only what is visible.
void paintWorldSprite(SDL_Renderer* renderer, const SpriteTexture& picture, const WorldSprite& sprite,
                      const ViewTransform& view, ScreenSize screen);

} // namespace starhop::draw
