/*
 * Registers both vertical cameras through one template, so that they offer scenes the same four
 * fields.
 */
#include "game/camera/RegisterVerticalCameras.hpp"

#include "game/camera/CameraFollowYAxis.hpp"
#include "game/camera/CameraFollowYTopAxis.hpp"

#include <string>

namespace starhop {

namespace {
// target is found anew every frame, so it is no scene value.
template <class Camera> void addVerticalCamera(ComponentRegistry& registry, const std::string& name) {
    // The member pointers are looked up by name in each camera class, so renaming a field in only
    // one of them stops the build.
    registry.add<Camera>(name)
        .field("smooth", &Camera::smooth)
        .field("posInicial", &Camera::posInicial)
        .field("posBarreiraFinal", &Camera::posBarreiraFinal)
        .field("posCameraFinal", &Camera::posCameraFinal);
}
} // namespace

void registerVerticalCameras(ComponentRegistry& registry) {
    addVerticalCamera<CameraFollowYAxis>(registry, "CameraFollowYAxis");
    addVerticalCamera<CameraFollowYTopAxis>(registry, "CameraFollowYTopAxis");
}

} // namespace starhop
