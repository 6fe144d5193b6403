/*
 * Reads four screen insets from an environment variable, all or nothing: one bad field discards
 * the whole setting, and the game goes on with zero insets.
 */
#include "app/SafeAreaSetting.hpp"

#include <cstdio>
#include <cstdlib>

namespace starhop {

namespace {
// Wider than any screen: an edge past it is a typing error, not a device.
constexpr int kWidestEdge = 10000;
} // namespace

std::optional<draw::Insets> parseSafeArea(const std::string& text) {
    int values[4];
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        std::size_t end = at;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        // An empty field, as in "1,,2,3", leaves end at its start. Five digits are enough for
        // 10000 and keep atoi within int range.
        if (end == at || end - at > 5) return std::nullopt;
        values[i] = std::atoi(text.substr(at, end - at).c_str());
        if (values[i] > kWidestEdge) return std::nullopt;
        if (i < 3 && (end >= text.size() || text[end] != ',')) return std::nullopt;
        at = end + 1;
        // The fourth number must end the text, so "1,2,3,4,5" or a trailing blank is refused.
        if (i == 3 && end != text.size()) return std::nullopt;
    }
    return draw::Insets{float(values[0]), float(values[1]), float(values[2]), float(values[3])};
}

draw::Insets safeAreaFromEnvironment() {
    const char* text = std::getenv("STARHOP_SAFE_AREA");
    if (!text || !*text) return {};
    if (auto insets = parseSafeArea(text)) return *insets;
    std::fprintf(stderr,
                 "starhop: STARHOP_SAFE_AREA \"%s\" is not LEFT,TOP,RIGHT,BOTTOM in pixels; ignored\n", text);
    return {};
}

} // namespace starhop
