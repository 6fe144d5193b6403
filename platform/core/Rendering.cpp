#include "platform/core/Rendering.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

#include <cmath>

namespace starhop {

void SpriteRenderer::appendTo(DrawContext& ctx) const {
    const Transform& t = transform();
    DrawnShift shift = ctx.poses.shiftOf(gameObject());
    Vec3 p = t.position() + shift.offset;
    Mat3 m = t.worldMatrix();
    float sx = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0]);
    float sy = std::sqrt(m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1]);
    draw::WorldSprite s;
    s.sprite = sprite.name;
    s.x = p.x;
    s.y = p.y;
    s.width = size.x * sx;
    s.height = size.y * sy;
    s.angleDegrees = t.planeAngleDegrees() + shift.degrees;
    s.flipX = t.mirrored();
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
