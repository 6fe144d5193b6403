#include "game/camera/CameraFollowYTopAxis.hpp"

#include "game/camera/VerticalFollow.hpp"

namespace starhop {

std::optional<Vec3> CameraFollowYTopAxis::goalFor(float py) const {
    if (py > posInicial && py < posBarreiraFinal) return Vec3{0.0f, py, kCameraDepth};
    // Below the start limit the camera rests over the level origin: height 0, not posInicial.
    if (py < posInicial) return kCameraHome;
    if (py >= posBarreiraFinal) return Vec3{0.0f, posCameraFinal, kCameraDepth};
    return std::nullopt;
}

void CameraFollowYTopAxis::update() {
    followVertically(transform(), target, smooth, CameraKind::Upward, [this](float py) { return goalFor(py); });
}

} // namespace starhop
