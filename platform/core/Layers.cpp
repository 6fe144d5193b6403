#include "platform/core/Physics2D.hpp"

#include <array>
#include <string>

namespace starhop {

namespace {
// Slots follow the editor's numbering; unnamed slots stay free for later use.
constexpr std::array<const char*, 16> kLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Ground", "Player", "Hazard", "Platform", "Trigger", "Bullet", "", ""};
} // namespace

int layerFromName(const std::string& name) {
    for (std::size_t i = 0; i < kLayerNames.size(); ++i)
        if (*kLayerNames[i] && name == kLayerNames[i]) return int(i);
    return -1;
}

const char* layerName(int layer) {
    if (layer < 0 || layer >= int(kLayerNames.size())) return "";
    return kLayerNames[std::size_t(layer)];
}

} // namespace starhop
