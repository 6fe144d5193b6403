/*
 * Keeps one process-wide table of layer names, filled by nameLayer and searched both ways; a
 * number outside 0 to 31 is ignored or gives an empty name.
 */
#include "platform/core/Physics2D.hpp"

#include <array>
#include <string>

namespace starhop {

namespace {
constexpr int kLayerCount = 32; // one bit each in a layer mask

std::array<std::string, kLayerCount>& layerNames() {
    static std::array<std::string, kLayerCount> names;
    return names;
}
} // namespace

void nameLayer(int layer, const std::string& name) {
    if (layer >= 0 && layer < kLayerCount) layerNames()[std::size_t(layer)] = name;
}

int layerFromName(const std::string& name) {
    // Unnamed layers hold empty text, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = layerNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return int(i);
    return -1;
}

const char* layerName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    return layerNames()[std::size_t(layer)].c_str();
}

} // namespace starhop
