/*
 * Gathers quads into one vertex list and one index list, then draws them with a single
 * SDL_RenderGeometry call. use() must come before addQuad(), which divides by the current
 * picture's size. The picture is held by pointer, so it must stay alive until flush(), and the
 * last batch is drawn only if the caller flushes it.
 */
#include "platform/draw/SpriteBatch.hpp"

namespace starhop::draw {

void SpriteBatch::use(const SpriteTexture& picture, bool blended) {
    if (&picture == picture_ && blended == blended_) return;
    // The gathered quads belong to the old picture and blend mode, so they go out before either
    // changes.
    flush();
    picture_ = &picture;
    blended_ = blended;
}

void SpriteBatch::addQuad(const SDL_FPoint (&corners)[4], float u0, float v0, float u1, float v1, SDL_Color tint) {
    const float width = float(picture_->width), height = float(picture_->height);
    const SDL_FPoint texels[4] = {{u0 / width, v0 / height},
                                  {u1 / width, v0 / height},
                                  {u1 / width, v1 / height},
                                  {u0 / width, v1 / height}};
    const int first = int(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], tint, texels[i]});
    // Two triangles share the diagonal from corner 0 to corner 2. For a second quad first is 4,
    // giving 4, 5, 6 and 4, 6, 7.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void SpriteBatch::flush() {
    if (!vertices_.empty() && picture_) {
        SDL_Texture* texture = picture_->texture.get();
        SDL_SetTextureBlendMode(texture, blended_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

} // namespace starhop::draw
