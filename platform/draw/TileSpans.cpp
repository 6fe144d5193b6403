#include "platform/draw/TileSpans.hpp"

#include <algorithm>
#include <cmath>

namespace starhop::draw {
namespace {
// A corrupt repeat count must not stall a frame; no screen shows more tiles than this across one sprite.
constexpr double kMaxRepeats = 4096.0;
// Float scroll offsets land a hair off texel edges; closer than this they count as on the edge, rather
// than leaving a piece too thin to see.
constexpr double kTexelSnap = 1e-4;

// Appends the pieces for picture texels [from, to) (fractional) shown on rectangle span [start, end).
void addTexelPieces(double from, double to, double start, double end, int texels,
                    std::vector<TileSpan>& spans) {
    auto snapped = [](double texel) {
        const double nearest = std::round(texel);
        return std::abs(texel - nearest) < kTexelSnap ? nearest : texel;
    };
    from = snapped(from);
    to = snapped(to);
    if (to <= from) return;
    const double perTexel = (end - start) / (to - from);
    auto place = [&](double texelFrom, double texelTo, int first, int last) {
        if (texelTo <= texelFrom || last <= first) return;
        spans.push_back({static_cast<float>(start + (texelFrom - from) * perTexel),
                         static_cast<float>(start + (texelTo - from) * perTexel),
                         std::clamp(first, 0, texels - 1), std::clamp(last, 1, texels)});
    };
    const double firstWhole = std::ceil(from);
    const double lastWhole = std::floor(to);
    if (firstWhole > lastWhole) { // inside one texel
        place(from, to, static_cast<int>(std::floor(from)), static_cast<int>(std::floor(from)) + 1);
        return;
    }
    place(from, firstWhole, static_cast<int>(std::floor(from)), static_cast<int>(firstWhole));
    place(firstWhole, lastWhole, static_cast<int>(firstWhole), static_cast<int>(lastWhole));
    place(lastWhole, to, static_cast<int>(lastWhole), static_cast<int>(lastWhole) + 1);
}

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
        addTexelPieces((from - cell) * texels, (to - cell) * texels, (from - begin) / length,
                       (to - begin) / length, texels, spans);
    }
    return spans;
}

} // namespace starhop::draw
