/*
 * Tests by category and mask bits whether two shapes meet, whichever comes first.
 */
#include "platform/physics/LayerRule.hpp"

namespace starhop::physics {

namespace {

bool accepts(const ShapeLayers& seeker, const ShapeLayers& other) {
    return (seeker.mask & other.category) != 0;
}

} // namespace

bool layersMeet(const ShapeLayers& a, const ShapeLayers& b) {
    // Between two triggers, one accepting mask is enough.
    if (a.trigger || b.trigger) return (a.trigger && accepts(a, b)) || (b.trigger && accepts(b, a));
    return accepts(a, b) && accepts(b, a);
}

} // namespace starhop::physics
