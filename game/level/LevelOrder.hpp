#pragma once
// The order in which the game's levels follow each other: each group's twenty levels, then the boss
// level that the group's stars open. The result screen's Next button and the level checker walk it.
#include <string>
#include <vector>

namespace starhop {

// Where the player goes once there is no further level: the level select.
inline constexpr const char* kLevelSelectScene = "LevelSelect";

// "Level01" .. "Level20", "BossScene01", "Level21" .. "Level40", "BossScene02", ... "BossScene03".
const std::vector<std::string>& levelOrder();
bool inLevelOrder(const std::string& sceneName);
// The level after sceneName in that order; empty after the last one or for a scene not in it.
std::string levelAfter(const std::string& sceneName);

} // namespace starhop
