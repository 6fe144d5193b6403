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

// Beyond this many screen pixels per texel a piece is drawn texel by texel: SDL's software renderer
// rounds a copy cut by the screen's edge to whole source texels, which would move a texel that large
// visibly, while one texel alone is one colour wherever it is cut.
constexpr float kLargestCutTexel = 32.0f;

// Part of a piece along one axis: [start, end) on screen shows texels [first, last) (in reverse order
// when mirrored).
struct AxisPart {
    float start, end;
    int first, last;
};

// The parts of a piece seen on a screen [0, screenEnd) along one axis: whole texels beyond the edges
// are left out, so a picture stretched far past the screen (a sky, a long strip of ground) is drawn
// only as far as it is seen.
std::vector<AxisPart> visibleParts(float start, float end, int first, int last, bool reversed, float screenEnd) {
    const int texels = last - first;
    const float perTexel = (end - start) / float(std::max(texels, 1));
    if (texels <= 1) return {{start, end, first, last}};
    const int beforeStart = std::clamp(int(std::floor(-start / perTexel)), 0, texels - 1);
    const int pastEnd = std::clamp(int(std::floor((end - screenEnd) / perTexel)), 0, texels - 1 - beforeStart);
    start += float(beforeStart) * perTexel;
    end -= float(pastEnd) * perTexel;
    if (reversed) {
        last -= beforeStart;
        first += pastEnd;
    } else {
        first += beforeStart;
        last -= pastEnd;
    }
    if (perTexel <= kLargestCutTexel) return {{start, end, first, last}};
    std::vector<AxisPart> parts;
    for (int k = 0; k < last - first; ++k) {
        const int texel = reversed ? last - 1 - k : first + k;
        parts.push_back({start + float(k) * perTexel, start + float(k + 1) * perTexel, texel, texel + 1});
    }
    return parts;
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
        const float y0 = top + v.start * height, y1 = top + v.end * height;
        if (y1 < 0.0f || y0 > float(screen.height)) continue;
        const std::vector<AxisPart> rows = visibleParts(y0, y1, v.firstTexel, v.endTexel, false, float(screen.height));
        for (const TileSpan& u : across) {
            // Mirroring flips the drawn sprite as a whole, tiles and scroll direction included, as a
            // character turning round looks: the order of the pieces is mirrored, not only each piece.
            const float startU = sprite.flipX ? 1.0f - u.end : u.start;
            const float x0 = left + startU * width, x1 = x0 + (u.end - u.start) * width;
            if (x1 < 0.0f || x0 > float(screen.width)) continue;
            for (const AxisPart& column :
                 visibleParts(x0, x1, u.firstTexel, u.endTexel, sprite.flipX, float(screen.width)))
                for (const AxisPart& row : rows) {
                    const SDL_FPoint corners[4] = {{column.start, row.start},
                                                   {column.end, row.start},
                                                   {column.end, row.end},
                                                   {column.start, row.end}};
                    batch.addQuad(corners, float(sprite.flipX ? column.last : column.first), float(row.first),
                                  float(sprite.flipX ? column.first : column.last), float(row.last), tint);
                }
        }
    }
}

} // namespace starhop::draw
