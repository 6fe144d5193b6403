#pragma once
// The one mapping between world units and screen pixels. The drawer uses it to place sprites and
// screenToWorld uses its inverse for touches, so the two can never disagree.
#include "platform/draw/DrawList.hpp"
#include "platform/draw/Drawer.hpp"

namespace starhop::draw {

struct ScreenPoint {
    float x, y;
};

// A rectangle of the world, world units, y up.
struct WorldArea {
    float left, bottom, right, top;
};

class ViewTransform {
public:
    ViewTransform(const Camera& camera, ScreenSize screen);
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    ScreenPoint toScreen(float worldX, float worldY) const; // pixels, origin top-left, y down
    WorldPoint toWorld(float pixelX, float pixelY) const;   // world units, y up
    WorldArea visibleWorld() const;                         // what the screen shows

private:
    float cameraX_, cameraY_;
    float centreX_, centreY_; // the screen's centre, pixels
    float pixelsPerUnit_;
};

} // namespace starhop::draw
