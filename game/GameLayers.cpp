#include "game/GameLayers.hpp"

#include "platform/core/GridSolids.hpp"
#include "platform/core/Physics2D.hpp"

#include <array>
#include <utility>

namespace starhop {

namespace {
// The numbers the levels were first laid out with; the free slots stay free for later layers.
constexpr std::array<std::pair<int, const char*>, 11> kLayers{{{0, "Default"},
                                                               {1, "TransparentFX"},
                                                               {2, "Ignore Raycast"},
                                                               {4, "Water"},
                                                               {5, "UI"},
                                                               {8, "Ground"},
                                                               {9, "Player"},
                                                               {10, "Hazard"},
                                                               {11, "Platform"},
                                                               {12, "Trigger"},
                                                               {13, "Bullet"}}};
} // namespace

void registerGameLayers() {
    for (const auto& [layer, name] : kLayers)
        nameLayer(layer, name);
    // The character stands on it, bullets stop at it and landings sound on it (all by its tag).
    setGridSolids({"Ground", "Ground"});
}

} // namespace starhop
