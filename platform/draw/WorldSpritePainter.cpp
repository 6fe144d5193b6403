#include "platform/draw/WorldSpritePainter.hpp"

#include "platform/draw/TileSpans.hpp"

#include <algorithm>
#include <cmath>

namespace starhop::draw {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// Whether a circle (a piece's reach at any rotation) touches the screen.
bool onScreen(float centreX, float centreY, float radius, ScreenSize screen) {
    return centreX + radius >= 0.0f && centreX - radius <= screen.width && centreY + radius >= 0.0f &&
           centreY - radius <= screen.height;
}

// Trims the whole texels of a piece that lie beyond the screen's edges along one axis: [start, end)
// on screen shows texels [first, last), in reverse order when mirrored. A picture stretched far past
// the screen (a sky, a long strip of ground) is drawn only as far as it is seen.
void trimToScreen(float& start, float& end, int& first, int& last, bool reversed, float screenEnd) {
    const int texels = last - first;
    if (texels <= 1) return;
    const float perTexel = (end - start) / float(texels);
    const int beforeStart = std::clamp(int(std::floor(-start / perTexel)), 0, texels - 1);
    const int pastEnd = std::clamp(int(std::floor((end - screenEnd) / perTexel)), 0, texels - 1 - beforeStart);
    start += float(beforeStart) * perTexel;
    end -= float(pastEnd) * perTexel;
    (reversed ? last : first) += reversed ? -beforeStart : beforeStart;
    (reversed ? first : last) -= reversed ? -pastEnd : pastEnd;
}

bool unturned(float degrees) {
    return std::remainder(degrees, 360.0f) == 0.0f;
}

} // namespace

bool coversScreen(const SpriteTexture& picture, const WorldSprite& sprite, const ViewTransform& view,
                  ScreenSize screen) {
    if (!picture.texture || !picture.opaque || sprite.tint.a != 255 || !unturned(sprite.angleDegrees)) return false;
    const ScreenPoint centre = view.toScreen(sprite.x, sprite.y);
    const float halfWidth = 0.5f * sprite.width * view.pixelsPerUnit();
    const float halfHeight = 0.5f * sprite.height * view.pixelsPerUnit();
    return centre.x - halfWidth <= 0.0f && centre.x + halfWidth >= float(screen.width) &&
           centre.y - halfHeight <= 0.0f && centre.y + halfHeight >= float(screen.height);
}

namespace {

// A turned sprite, piece by piece with the renderer's own rotation: SDL's software renderer draws a
// quad that is turned by a quarter as if it were not turned at all. Few sprites turn.
void paintTurned(SDL_Renderer* renderer, const SpriteTexture& picture, const WorldSprite& sprite,
                 const ViewTransform& view, ScreenSize screen, bool blended) {
    const ScreenPoint centre = view.toScreen(sprite.x, sprite.y);
    const float width = sprite.width * view.pixelsPerUnit();
    const float height = sprite.height * view.pixelsPerUnit();
    SDL_Texture* texture = picture.texture.get();
    SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, sprite.tint.r, sprite.tint.g, sprite.tint.b);
    SDL_SetTextureAlphaMod(texture, sprite.tint.a);
    // The world turns counter-clockwise with y up; SDL turns clockwise on a y-down screen, which is
    // the same motion seen with the sign flipped.
    const double sdlAngle = -sprite.angleDegrees;
    const float cosine = static_cast<float>(std::cos(sdlAngle * kRadiansPerDegree));
    const float sine = static_cast<float>(std::sin(sdlAngle * kRadiansPerDegree));
    const SDL_RendererFlip flip = sprite.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    const float left = centre.x - 0.5f * width;
    const float top = centre.y - 0.5f * height;
    for (const TileSpan& v : tileSpans(sprite.offsetV, sprite.repeatV, picture.height)) {
        for (const TileSpan& u : tileSpans(sprite.offsetU, sprite.repeatU, picture.width)) {
            const float startU = sprite.flipX ? 1.0f - u.end : u.start;
            const SDL_FRect piece{left + startU * width, top + v.start * height, (u.end - u.start) * width,
                                  (v.end - v.start) * height};
            const float offsetX = piece.x + 0.5f * piece.w - centre.x;
            const float offsetY = piece.y + 0.5f * piece.h - centre.y;
            const float pieceX = centre.x + offsetX * cosine - offsetY * sine;
            const float pieceY = centre.y + offsetX * sine + offsetY * cosine;
            if (!onScreen(pieceX, pieceY, 0.5f * std::hypot(piece.w, piece.h), screen)) continue;
            const SDL_Rect source{u.firstTexel, v.firstTexel, u.endTexel - u.firstTexel, v.endTexel - v.firstTexel};
            const SDL_FPoint pivot{centre.x - piece.x, centre.y - piece.y}; // every piece turns about the sprite centre
            SDL_RenderCopyExF(renderer, texture, &source, &piece, sdlAngle, &pivot, flip);
        }
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

} // namespace

void paintWorldSprite(SpriteBatch& batch, const SpriteTexture& picture, const WorldSprite& sprite,
                      const ViewTransform& view, ScreenSize screen) {
    if (!picture.texture || sprite.tint.a == 0 || !(sprite.width > 0.0f) || !(sprite.height > 0.0f)) return;
    const ScreenPoint centre = view.toScreen(sprite.x, sprite.y);
    const float width = sprite.width * view.pixelsPerUnit();
    const float height = sprite.height * view.pixelsPerUnit();
    if (!onScreen(centre.x, centre.y, 0.5f * std::hypot(width, height), screen)) return;

    const bool blended = !picture.opaque || sprite.tint.a != 255;
    if (!unturned(sprite.angleDegrees)) {
        batch.flush();
        paintTurned(batch.renderer(), picture, sprite, view, screen, blended);
        return;
    }
    batch.use(picture, blended);
    const SDL_Color tint{sprite.tint.r, sprite.tint.g, sprite.tint.b, sprite.tint.a};
    const float left = centre.x - 0.5f * width;
    const float top = centre.y - 0.5f * height;

    const std::vector<TileSpan> across = tileSpans(sprite.offsetU, sprite.repeatU, picture.width);
    const std::vector<TileSpan> down = tileSpans(sprite.offsetV, sprite.repeatV, picture.height);
    for (const TileSpan& v : down) {
        float y0 = top + v.start * height, y1 = top + v.end * height;
        if (y1 < 0.0f || y0 > float(screen.height)) continue;
        int firstV = v.firstTexel, endV = v.endTexel;
        trimToScreen(y0, y1, firstV, endV, false, float(screen.height));
        for (const TileSpan& u : across) {
            // Mirroring flips the drawn sprite as a whole, tiles and scroll direction included, as a
            // character turning round looks: the order of the pieces is mirrored, not only each piece.
            const float startU = sprite.flipX ? 1.0f - u.end : u.start;
            float x0 = left + startU * width, x1 = x0 + (u.end - u.start) * width;
            if (x1 < 0.0f || x0 > float(screen.width)) continue;
            int firstU = u.firstTexel, endU = u.endTexel;
            trimToScreen(x0, x1, firstU, endU, sprite.flipX, float(screen.width));
            const SDL_FPoint corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            batch.addQuad(corners, float(sprite.flipX ? endU : firstU), float(firstV),
                          float(sprite.flipX ? firstU : endU), float(endV), tint);
        }
    }
}

} // namespace starhop::draw
