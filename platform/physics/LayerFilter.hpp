#pragma once
// Replaces Box2D's 16-bit category test with the engine's 32-layer rule.
#include "platform/physics/LayerRule.hpp"
#include "platform/physics/Registry.hpp"

#include <box2d/box2d.h>

namespace starhop::physics {

class LayerFilter : public b2ContactFilter {
public:
    explicit LayerFilter(const Registry& registry) : registry_(registry) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return layersMeet(registry_.layersOf(*a), registry_.layersOf(*b));
    }

private:
    const Registry& registry_;
};

} // namespace starhop::physics
