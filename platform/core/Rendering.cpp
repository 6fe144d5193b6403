#include "platform/core/Rendering.hpp"

#include "platform/core/GameObject.hpp"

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

} // namespace starhop
