#include "game/props/WaterScript.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/World.hpp"

namespace starhop {

void WaterScript::update() {
    // Looked up once: components leave only with their object.
    if (!surface) surface = gameObject().getComponent<SpriteRenderer>();
    if (!surface) return;
    surface->textureOffset = {float(World::current().clock() * double(Scrollx)), 0.0f};
}

} // namespace starhop
