#include "game/camera/RegisterScreenEdges.hpp"

#include "game/camera/OptimizationScript.hpp"
#include "game/camera/ScreenColliderManager.hpp"

namespace starhop {

// The culling script finds the camera itself when it starts, so cam is no scene value.
void registerScreenEdges(ComponentRegistry& r) {
    r.add<ScreenColliderManager>("ScreenColliderManager").field("cam", &ScreenColliderManager::cam);
    r.add<OptimizationScript>("OptimizationScript")
        .field("_OBJETOS", &OptimizationScript::_OBJETOS)
        .field("distanciaMax", &OptimizationScript::distanciaMax);
}

} // namespace starhop
