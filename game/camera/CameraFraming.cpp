#include "game/camera/CameraFraming.hpp"

#include "game/touch/TouchControlPlacement.hpp"
#include "platform/core/Rendering.hpp"

#include <algorithm>

namespace starhop {

namespace {
// How far below the camera each following view is centred (world units of the level's picture),
// measured against the controls of a phone: enough that the ground a run plays on stays above the
// joystick and the buttons, not so much that the jumps leave the top of the screen.
constexpr float kSidewaysDrop = 1.5f;
constexpr float kDownwardDrop = 2.25f;
constexpr float kDownwardZoom = 1.4f;
constexpr float kUpwardDrop = 1.0f;
// A camera zoomed to nothing (broken scene data) frames as a tiny view instead of dividing by zero.
constexpr float kSmallestHalfHeight = 1e-3f;

float referenceAspect() {
    return float(draw::kReferenceScreen.width) / float(draw::kReferenceScreen.height);
}

// Narrower than the reference shape: show the picture's full width.
float widening(const ScreenMetrics& screen) {
    const float aspect = float(screen.size.width) / float(std::max(1, screen.size.height));
    return std::max(1.0f, referenceAspect() / aspect);
}

// The level's whole picture, fitted into the safe area above the bottom controls and centred
// across it, its top at the safe area's top.
Framing fixedScreen(const ScreenMetrics& screen, float halfHeight) {
    const ScreenRect safe = safeRect(screen);
    const float height = float(std::max(1, screen.size.height)), width = float(screen.size.width);
    const float roomBelow = bottomControlsHeight(screen);
    const float pictureHeight = 2.0f * std::max(halfHeight, kSmallestHalfHeight),
                pictureWidth = pictureHeight * referenceAspect();
    const float fitHeight = std::max(1.0f, height - roomBelow - safe.y);
    const float pixelsPerUnit = std::min(safe.width / pictureWidth, fitHeight / pictureHeight);
    if (!(pixelsPerUnit > 0.0f)) return {};
    Framing f;
    f.zoom = height / (pixelsPerUnit * pictureHeight);
    f.offset.y = halfHeight - (height / 2.0f - safe.y) / pixelsPerUnit;
    f.offset.x = (width / 2.0f - (safe.x + safe.width / 2.0f)) / pixelsPerUnit;
    return f;
}

// A following view: dropped by its kind's share, and further by the edge the device keeps at the
// bottom, since the controls stand on it.
Framing following(float drop, float zoom, const ScreenMetrics& screen, float halfHeight) {
    Framing f;
    f.zoom = zoom * widening(screen);
    const float height = float(std::max(1, screen.size.height));
    const float pixelsPerUnit = height / (2.0f * std::max(halfHeight, kSmallestHalfHeight) * f.zoom);
    const ScreenRect safe = safeRect(screen);
    f.offset.y = -drop - (height - safe.y - safe.height) / pixelsPerUnit;
    return f;
}
} // namespace

Framing framingFor(CameraKind kind, const ScreenMetrics& screen, float orthographicSize) {
    switch (kind) {
    case CameraKind::Sideways:
        return following(kSidewaysDrop, 1.0f, screen, orthographicSize);
    case CameraKind::Downward:
        return following(kDownwardDrop, kDownwardZoom, screen, orthographicSize);
    case CameraKind::Upward:
        return following(kUpwardDrop, 1.0f, screen, orthographicSize);
    case CameraKind::FixedScreen:
        return fixedScreen(screen, orthographicSize);
    }
    return {};
}

void frameView(Camera& camera, CameraKind kind) {
    const Framing framing = framingFor(kind, TouchControlPlacement::currentScreen(), camera.orthographicSize);
    camera.viewOffset = framing.offset;
    camera.viewZoom = framing.zoom;
}

} // namespace starhop
