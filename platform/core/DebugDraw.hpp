#pragma once
// The debug overlay's pen: scripts draw their probes with it when the overlay is on.
#include "platform/core/Math.hpp"
#include "platform/draw/DrawList.hpp"

#include <vector>

namespace starhop {

struct DebugDraw {
    std::vector<draw::DebugShape>& shapes;

    void wireSphere(Vec3 centre, float radius, draw::Color color = {255, 230, 0, 255}) {
        draw::DebugShape s;
        s.kind = draw::DebugShape::Kind::Circle;
        s.x0 = centre.x;
        s.y0 = centre.y;
        s.radius = radius;
        s.color = color;
        shapes.push_back(s);
    }
    void line(Vec3 from, Vec3 to, draw::Color color = {255, 230, 0, 255}) {
        draw::DebugShape s;
        s.kind = draw::DebugShape::Kind::Line;
        s.x0 = from.x;
        s.y0 = from.y;
        s.x1 = to.x;
        s.y1 = to.y;
        s.color = color;
        shapes.push_back(s);
    }
};

} // namespace starhop
