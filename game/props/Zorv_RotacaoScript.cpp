#include "game/props/Zorv_RotacaoScript.hpp"

#include "platform/core/World.hpp"

namespace starhop {

void Zorv_RotacaoScript::update() {
    if (!rotationManager) return;
    rotationManager->transform().rotateSelf({0.0f, 0.0f, World::current().deltaTime() * float(speed)});
}

} // namespace starhop
