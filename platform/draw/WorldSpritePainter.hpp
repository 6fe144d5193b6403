#pragma once
#include "platform/draw/DrawList.hpp"
#include "platform/draw/SpriteBatch.hpp"
#include "platform/draw/SpriteTextures.hpp"
#include "platform/draw/ViewTransform.hpp"

namespace starhop::draw {

// Whether the sprite, as drawn, hides everything under it on the whole screen: an opaque picture,
// untinted by alpha, unturned, over every pixel. What is drawn before it need not be drawn at all.
bool coversScreen(const SpriteTexture& picture, const WorldSprite& sprite, const ViewTransform& view,
                  ScreenSize screen);

// Adds one world sprite to the batch: placed through the camera, tinted, flipped, rotated about its
// centre, with its picture tiled and scrolled across the rectangle. Nothing invisible is added: a
// sprite with no alpha, and pieces that are off screen, are skipped, so a long strip of ground costs
// only what is visible. Opaque pictures drawn at full alpha are drawn without blending; unturned
// sprites go into the batch, turned ones are drawn at once.
void paintWorldSprite(SpriteBatch& batch, const SpriteTexture& picture, const WorldSprite& sprite,
                      const ViewTransform& view, ScreenSize screen);

} // namespace starhop::draw
