/*
 * Paints the layers above the world with SDL: debug shapes, which go through the view transform,
 * and screen items, which are already in pixels. The paint functions set the colour, tint and
 * blend state they need just before drawing, so they do not depend on what was painted earlier.
 * Textures come from the two caches passed in and stay owned by them.
 */
#include "platform/draw/OverlayPainter.hpp"

#include <array>
#include <cmath>

namespace starhop::draw {
namespace {

// Enough corners that a collision circle reads as round at phone sizes.
constexpr int kCircleSegments = 32;
constexpr float kTwoPi = 6.28318530717958647692f;

void setDrawColour(SDL_Renderer* renderer, Color colour) {
    // An opaque colour gives the same pixels without blending, so the blend is kept for
    // translucent ones.
    SDL_SetRenderDrawBlendMode(renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
}

// SDL keeps these factors on the texture until they are set again, so a cached texture must be
// tinted before each copy, even with plain white.
void tint(SDL_Texture* texture, Color colour) {
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
}

void paintText(SDL_Renderer* renderer, TextTextures& texts, const UiItem& item) {
    const TextTexture* text = texts.find(item.text, item.fontPixels, item.source);
    if (!text) return;
    // For a box at x 100 that is 200 wide, a text 50 wide starts at 175 centred, 100 on the left
    // and 250 on the right.
    float x = item.x + 0.5f * (item.width - text->width);
    if (item.align == UiItem::Align::Left) x = item.x;
    if (item.align == UiItem::Align::Right) x = item.x + item.width - text->width;
    // Whole pixels keep the glyphs as sharp as they were rendered.
    const SDL_FRect place{std::round(x), std::round(item.y + 0.5f * (item.height - text->height)),
                          static_cast<float>(text->width), static_cast<float>(text->height)};
    tint(text->texture.get(), item.color);
    SDL_RenderCopyF(renderer, text->texture.get(), nullptr, &place);
}

} // namespace

void paintDebugShape(SDL_Renderer* renderer, const DebugShape& shape, const ViewTransform& view) {
    setDrawColour(renderer, shape.color);
    const ScreenPoint start = view.toScreen(shape.x0, shape.y0);
    if (shape.kind == DebugShape::Kind::Line) {
        const ScreenPoint end = view.toScreen(shape.x1, shape.y1);
        SDL_RenderDrawLineF(renderer, start.x, start.y, end.x, end.y);
        return;
    }
    const float radius = shape.radius * view.pixelsPerUnit();
    // The extra point repeats the first one a full turn later, which closes the outline.
    std::array<SDL_FPoint, kCircleSegments + 1> outline;
    for (int i = 0; i <= kCircleSegments; ++i) {
        const float turn = kTwoPi * i / kCircleSegments;
        outline[i] = {start.x + radius * std::cos(turn), start.y + radius * std::sin(turn)};
    }
    SDL_RenderDrawLinesF(renderer, outline.data(), static_cast<int>(outline.size()));
}

bool coversScreen(SpriteTextures& sprites, const UiItem& item, ScreenSize screen) {
    if (item.kind != UiItem::Kind::Image || item.color.a != 255) return false;
    // An item with no sprite name is a plain rectangle, so the alpha test above already settles
    // that it is opaque.
    if (!item.sprite.empty() && !sprites.find(item.sprite).opaque) return false;
    return item.x <= 0.0f && item.y <= 0.0f && item.x + item.width >= float(screen.width) &&
           item.y + item.height >= float(screen.height);
}

void paintUiItem(SDL_Renderer* renderer, SpriteTextures& sprites, TextTextures& texts, const UiItem& item) {
    if (item.color.a == 0) return; // a faded-out screen, an empty label: nothing to see
    if (item.kind == UiItem::Kind::Text) {
        paintText(renderer, texts, item);
        return;
    }
    const SDL_FRect place{item.x, item.y, item.width, item.height};
    if (item.sprite.empty()) {
        setDrawColour(renderer, item.color);
        SDL_RenderFillRectF(renderer, &place);
        return;
    }
    const SpriteTexture& picture = sprites.find(item.sprite);
    // A sprite without a texture is skipped, and the rest of the frame still draws.
    if (!picture.texture) return;
    tint(picture.texture.get(), item.color);
    // Blending may be off only when picture and tint are both opaque. An opaque picture fading out
    // at alpha 128 would otherwise overwrite what lies behind it.
    SDL_SetTextureBlendMode(picture.texture.get(),
                            picture.opaque && item.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer, picture.texture.get(), nullptr, &place);
}

} // namespace starhop::draw
