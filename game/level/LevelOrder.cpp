/*
 * Builds the list of scene names once, on the first call that needs it, and answers membership and
 * successor questions by an exact, linear search through that shared list.
 */
#include "game/level/LevelOrder.hpp"

#include "game/menus/LevelGroups.hpp"

#include <algorithm>
#include <cstdio>

namespace starhop {

namespace {
std::string numbered(const char* prefix, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d", prefix, number);
    return name;
}

std::vector<std::string> buildLevelOrder() {
    std::vector<std::string> order;
    for (std::size_t group = 0; group < kLevelGroups.size(); ++group) {
        // Entries count from zero but scene names from one: entry 0 gives "Level01", entry 19
        // "Level20".
        for (int i = 0; i < kLevelsPerGroup; ++i)
            order.push_back(numbered("Level", kLevelGroups[group].firstEntry + i + 1));
        order.push_back(numbered("BossScene", int(group) + 1));
    }
    return order;
}
} // namespace

const std::vector<std::string>& levelOrder() {
    static const std::vector<std::string> order = buildLevelOrder();
    return order;
}

bool inLevelOrder(const std::string& sceneName) {
    const auto& order = levelOrder();
    return std::find(order.begin(), order.end(), sceneName) != order.end();
}

std::string levelAfter(const std::string& sceneName) {
    const auto& order = levelOrder();
    auto it = std::find(order.begin(), order.end(), sceneName);
    // The end test comes first because it + 1 may not be formed from the end iterator.
    if (it == order.end() || it + 1 == order.end()) return {};
    return *(it + 1);
}

} // namespace starhop
