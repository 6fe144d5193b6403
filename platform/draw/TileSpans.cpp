#include "platform/draw/TileSpans.hpp"

#include <algorithm>
#include <cmath>

namespace starhop::draw {
namespace {
// A corrupt repeat count must not stall a frame; no screen shows more tiles than this across one sprite.
constexpr double kMaxRepeats = 4096.0;
} // namespace

std::vector<TileSpan> tileSpans(float offset, float repeat, int texels) {
    std::vector<TileSpan> spans;
    if (!(repeat > 0.0f) || texels <= 0) return spans;
    const double length = std::min<double>(repeat, kMaxRepeats);
    // Scrolling wraps, so only the fractional part of the offset matters; dropping the whole part also
    // keeps precision when a scroll offset has grown large over a long session.
    const double begin = offset - std::floor(static_cast<double>(offset));
    const double end = begin + length;
    for (double cell = 0.0; cell < end; cell += 1.0) {
        const double from = std::max(begin, cell);
        const double to = std::min(end, cell + 1.0);
        if (to <= from) continue;
        // Widen to whole texels (the renderer copies whole texels) rather than round: rounding could
        // leave a sliver of the rectangle empty, which flickers as the picture scrolls.
        const int firstTexel = std::clamp(static_cast<int>(std::floor((from - cell) * texels)), 0, texels - 1);
        const int endTexel = std::clamp(static_cast<int>(std::ceil((to - cell) * texels)), firstTexel + 1, texels);
        spans.push_back({static_cast<float>((from - begin) / length), static_cast<float>((to - begin) / length),
                         firstTexel, endTexel});
    }
    return spans;
}

} // namespace starhop::draw
