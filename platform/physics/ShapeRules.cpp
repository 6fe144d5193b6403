/*
 * Checks shape definitions and turns them into the density and layers given to Box2D and the
 * contact filter.
 */
#include "platform/physics/ShapeRules.hpp"

namespace starhop::physics {

namespace {
constexpr int kLayerCount = 32;
constexpr float kSolidShapeDensity = 1.0f;
} // namespace

bool isValidShape(const ShapeDef& def) {
    if (def.layer < 0 || def.layer >= kLayerCount) return false;
    if (def.kind == ShapeDef::Kind::Box) return def.halfSize.x > 0.0f && def.halfSize.y > 0.0f;
    return def.radius > 0.0f;
}

float densityOf(const ShapeDef& def) {
    return def.isTrigger ? 0.0f : kSolidShapeDensity;
}

ShapeLayers layersOf(const ShapeDef& def) {
    // Layer 3 becomes category bit 8. The shift needs a layer that passed isValidShape.
    return {1u << def.layer, def.collidesWith, def.isTrigger};
}

} // namespace starhop::physics
