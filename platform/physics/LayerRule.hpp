#pragma once
// Which pairs of shapes meet: the one rule shared by Box2D's own pairing, the trigger tracking this
// module does for pairs Box2D never pairs, and nothing else. Layers are kept here as 32-bit masks
// because Box2D's own filter bits are only 16 wide.
#include <cstdint>

namespace starhop::physics {

struct ShapeLayers {
    uint32_t category = 0; // 1 << layer
    uint32_t mask = 0;     // layers this shape meets
    bool trigger = false;
};

// Solid against solid: each shape's layer must be in the other's mask (a character on a layer the
// ground does not collide with falls through). A trigger decides alone: it meets every shape whose
// layer its mask accepts, so a pickup does not depend on what the player's collider lists.
bool layersMeet(const ShapeLayers& a, const ShapeLayers& b);

} // namespace starhop::physics
