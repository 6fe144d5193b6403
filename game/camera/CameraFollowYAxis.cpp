#include "game/camera/CameraFollowYAxis.hpp"

#include "game/camera/VerticalFollow.hpp"

namespace starhop {

std::optional<Vec3> CameraFollowYAxis::goalFor(float py) const {
    if (py < posInicial && py > posBarreiraFinal) return Vec3{0.0f, py, kCameraDepth};
    // Above the start limit the camera rests over the level origin: height 0, not posInicial.
    if (py > posInicial) return kCameraHome;
    if (py <= posBarreiraFinal) return Vec3{0.0f, posCameraFinal, kCameraDepth};
    return std::nullopt;
}

void CameraFollowYAxis::update() {
    followVertically(transform(), target, smooth, CameraKind::Downward, [this](float py) { return goalFor(py); });
}

} // namespace starhop
