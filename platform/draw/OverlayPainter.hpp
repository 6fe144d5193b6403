#pragma once
#include "platform/draw/DrawList.hpp"
#include "platform/draw/SpriteTextures.hpp"
#include "platform/draw/TextTextures.hpp"
#include "platform/draw/ViewTransform.hpp"

namespace starhop::draw {

// Debug outlines (collision circles, rays) in world units, drawn over the world.
void paintDebugShape(SDL_Renderer* renderer, const DebugShape& shape, const ViewTransform& view);

// Whether the item hides the whole screen: an opaque picture or colour over every pixel. Nothing
// drawn before it can be seen.
bool coversScreen(SpriteTextures& sprites, const UiItem& item, ScreenSize screen);

// One screen-space item: a picture stretched to its rectangle, a plain blended rectangle (no sprite
// name), or a text placed in its rectangle by its alignment and centred vertically. Items with no
// alpha are not drawn.
void paintUiItem(SDL_Renderer* renderer, SpriteTextures& sprites, TextTextures& texts, const UiItem& item);

} // namespace starhop::draw
