#pragma once
#include <string>

namespace starhop {

// The three boss levels; every other scene with a level controller is an ordinary level.
inline bool isBossScene(const std::string& sceneName) {
    return sceneName == "BossScene01" || sceneName == "BossScene02" || sceneName == "BossScene03";
}

} // namespace starhop
