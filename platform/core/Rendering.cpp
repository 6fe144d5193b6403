/*
 * Works out where sprites stand and adds those in view to the draw list, and turns screen pixels
 * into world points for the camera. A sprite caches what it takes from its transform and compares
 * version numbers to know when that is stale, so an unmoved sprite costs little. Moves and size
 * changes are passed on to the world's sprite index while the sprite has one.
 */
#include "platform/core/Rendering.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/SpriteViews.hpp"
#include "platform/core/World.hpp"

#include <cmath>

namespace starhop {

const SpriteRenderer::Placement& SpriteRenderer::placement() const {
    const Transform& t = transform();
    if (placement_.version == t.worldVersion()) return placement_;
    const Mat3 m = t.worldMatrix();
    placement_.version = t.worldVersion();
    placement_.position = t.position();
    placement_.scaleX = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0]);
    placement_.scaleY = std::sqrt(m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1]);
    return placement_;
}

const SpriteRenderer::Placement& SpriteRenderer::placementWithTurn() const {
    // This brings version up to date first; a differing turnVersion then means the angle and
    // mirroring belong to an older pose.
    placement();
    if (placement_.turnVersion == placement_.version) return placement_;
    const Transform& t = transform();
    placement_.turnVersion = placement_.version;
    placement_.angle = t.planeAngleDegrees();
    placement_.mirrored = t.mirrored();
    return placement_;
}

void SpriteRenderer::setSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    // A new size changes how far the sprite reaches, so the index has to hear of it although the
    // transform stood still.
    if (views_) views_->moved(*this, TransformMove::Shift);
}

void SpriteRenderer::transformMoved(TransformMove move) {
    if (views_) views_->moved(*this, move);
}

// A 4 by 2 sprite at scale 1 gets a reach of 3, while its corners lie about 2.24 from the centre.
SpriteBox SpriteRenderer::box() const {
    const Placement& at = placement();
    // Half the sides together reach at least as far as the farthest corner, at any rotation.
    return {at.position, 0.5f * (std::fabs(size_.x * at.scaleX) + std::fabs(size_.y * at.scaleY))};
}

void SpriteRenderer::appendTo(DrawContext& ctx) const {
    const Placement& at = placementWithTurn();
    const float width = size_.x * at.scaleX;
    const float height = size_.y * at.scaleY;
    // Half the sides together reach at least as far as the farthest corner, at any rotation.
    const float reach = 0.5f * (std::fabs(width) + std::fabs(height));
    const DrawnShift shift = ctx.poses.shiftOf(gameObject());
    const Vec3 p = at.position + shift.offset;
    // The test uses the shifted position, where the sprite will be drawn, not where its transform
    // stands.
    if (outsideArea(p, reach, ctx.visible)) return;
    draw::WorldSprite s;
    s.sprite = sprite.name;
    s.x = p.x;
    s.y = p.y;
    s.width = width;
    s.height = height;
    s.angleDegrees = at.angle + shift.degrees;
    s.flipX = at.mirrored;
    s.tint = color;
    s.order = order;
    s.offsetU = textureOffset.x;
    s.offsetV = textureOffset.y;
    s.repeatU = repeat.x;
    s.repeatV = repeat.y;
    ctx.list.world.push_back(s);
}

draw::ScreenSize Camera::screenSize() const { return World::current().drawer().screenSize(); }

Vec3 Camera::ScreenToWorldPoint(Vec2 pixel) const {
    const Vec3 at = transform().position();
    const draw::Camera view{at.x, at.y, orthographicSize, background};
    const draw::ScreenSize screen = screenSize();
    // The drawer counts pixels from the top.
    const draw::WorldPoint world = draw::screenToWorld(view, screen, pixel.x, float(screen.height) - pixel.y);
    return {world.x, world.y, 0.0f};
}

} // namespace starhop
