#include "platform/core/Rendering.hpp"

#include "platform/core/GameObject.hpp"

#include <cmath>

namespace starhop {

void SpriteRenderer::appendTo(DrawContext& ctx) const {
    const Transform& t = transform();
    Vec3 p = t.position();
    Mat3 m = t.worldMatrix();
    float sx = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0]);
    float sy = std::sqrt(m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1]);
    const float width = size.x * sx;
    const float height = size.y * sy;
    // Half the diagonal reaches the farthest corner at any rotation.
    const float reach = 0.5f * std::hypot(width, height);
    if (p.x + reach < ctx.visible.left || p.x - reach > ctx.visible.right || p.y + reach < ctx.visible.bottom ||
        p.y - reach > ctx.visible.top)
        return;
    draw::WorldSprite s;
    s.sprite = sprite.name;
    s.x = p.x;
    s.y = p.y;
    s.width = width;
    s.height = height;
    s.angleDegrees = t.planeAngleDegrees();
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
