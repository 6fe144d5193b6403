/*
 * Words star counts as fractions; only the label is capped, so with a gate of 45 a sum of 52 reads
 * "45/45".
 */
#include "game/menus/LevelGroups.hpp"

#include <algorithm>

namespace starhop {

std::string starCountLabel(int stars) {
    return std::to_string(stars) + "/3";
}

std::string groupSumLabel(int sum, int bossGate) {
    return std::to_string(std::min(sum, bossGate)) + "/" + std::to_string(bossGate);
}

} // namespace starhop
