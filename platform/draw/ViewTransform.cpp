/*
 * Converts between world units and screen pixels, using one scale for both axes that is fixed at
 * construction. toScreen() and toWorld() are inverses up to rounding, and both flip y, so a change
 * to one needs the matching change in the other.
 */
#include "platform/draw/ViewTransform.hpp"

#include <algorithm>

namespace starhop::draw {
namespace {
// A camera zoomed to nothing (bad scene data) would divide by zero; clamp to a tiny view instead.
constexpr float kMinHalfHeight = 1e-3f;
} // namespace

// The camera's half height spans half the screen: 720 pixels with a half height of 5 give 72
// pixels per unit.
ViewTransform::ViewTransform(const Camera& camera, ScreenSize screen)
    : cameraX_(camera.x), cameraY_(camera.y), centreX_(screen.width * 0.5f), centreY_(screen.height * 0.5f),
      pixelsPerUnit_(screen.height / (2.0f * std::max(camera.halfHeight, kMinHalfHeight))) {}

ScreenPoint ViewTransform::toScreen(float worldX, float worldY) const {
    return {centreX_ + (worldX - cameraX_) * pixelsPerUnit_, centreY_ - (worldY - cameraY_) * pixelsPerUnit_};
}

WorldPoint ViewTransform::toWorld(float pixelX, float pixelY) const {
    return {cameraX_ + (pixelX - centreX_) / pixelsPerUnit_, cameraY_ - (pixelY - centreY_) / pixelsPerUnit_};
}

WorldArea ViewTransform::visibleWorld() const {
    const WorldPoint topLeft = toWorld(0.0f, 0.0f);
    // Twice the centre is the screen's full size, which is not stored separately.
    const WorldPoint bottomRight = toWorld(2.0f * centreX_, 2.0f * centreY_);
    return {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
}

WorldPoint screenToWorld(const Camera& camera, ScreenSize screen, float px, float py) {
    return ViewTransform(camera, screen).toWorld(px, py);
}

} // namespace starhop::draw
