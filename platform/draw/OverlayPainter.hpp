#pragma once
#include "platform/draw/DrawList.hpp"
#include "platform/draw/SpriteTextures.hpp"
#include "platform/draw/TextTextures.hpp"
#include "platform/draw/ViewTransform.hpp"

namespace starhop::draw {

// Debug outlines (collision circles, rays) in world units, drawn over the world.
void paintDebugShape(SDL_Renderer* renderer, const DebugShape& shape, const ViewTransform& view);

// One screen-space item: a picture stretched to its rectangle, a plain blended rectangle (no sprite
// name), or a text placed in its rectangle by its alignment and centred vertically.
void paintUiItem(SDL_Renderer* renderer, SpriteTextures& sprites, TextTextures& texts, const UiItem& item);

} // namespace starhop::draw
