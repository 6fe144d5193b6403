#pragma once
// What a ShapeDef asks of Box2D, the same whether the shape is being added or reshaped.
#include "platform/physics/LayerRule.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace starhop::physics {

// Layer in 0..31 and a positive size.
bool isValidShape(const ShapeDef& def);
// Dynamic shapes get unit density only so Box2D finds their centre of mass; the total is then
// replaced by the body's own mass. Triggers weigh nothing so they do not shift that centre.
float densityOf(const ShapeDef& def);
ShapeLayers layersOf(const ShapeDef& def);

} // namespace starhop::physics
