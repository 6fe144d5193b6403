#include "game/camera/OptimizationScript.hpp"

#include "platform/core/World.hpp"

#include <cmath>

namespace starhop {

void OptimizationScript::start() {
    cam.reset(World::current().findWithTag("MainCamera"));
}

// Applied every frame, changed or not: whatever else switched an entry on or off, its distance
// from the camera decides again on the next frame.
void OptimizationScript::update() {
    GameObject* camera = cam.get();
    if (!camera) return;
    const Vec3 from = camera->transform().position();
    for (const Ref<GameObject>& entry : _OBJETOS) {
        GameObject* object = entry.get();
        if (!object) continue; // destroyed during the level: nothing left to switch
        const Vec3 at = object->transform().position();
        distanciaDaCam = std::hypot(at.x - from.x, at.y - from.y);
        object->setActive(distanciaDaCam < distanciaMax);
    }
}

} // namespace starhop
