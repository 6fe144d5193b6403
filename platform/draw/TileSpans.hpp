#pragma once
// Tiling and scrolling along one axis of a sprite: which part of the picture lands on which part of the
// rectangle. A sprite that repeats its picture 2.5 times, scrolled by a quarter, is drawn in pieces; each
// piece shows whole texels of the picture without wrapping, so the renderer can copy it directly.
// A texel cut by the scroll or the repeat gets a piece of its own, narrower on screen: with nearest
// sampling part of a texel looks the same as the whole texel squeezed, so the picture scrolls exactly,
// by less than a texel too.
#include <vector>

namespace starhop::draw {

struct TileSpan {
    float start, end;         // fraction of the rectangle, 0..1
    int firstTexel, endTexel; // picture texels shown, endTexel exclusive
};

// offset and repeat are in picture lengths; texels is the picture size along the axis.
// Returns nothing when repeat or texels are not positive.
std::vector<TileSpan> tileSpans(float offset, float repeat, int texels);

} // namespace starhop::draw
