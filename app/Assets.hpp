#pragma once
#include <string>

namespace starhop {

// The game's assets folder: $STARHOP_ASSETS when set, else the one the build was made from.
std::string assetsDirectory();
// The scene the game opens on.
inline constexpr const char* kFirstScene = "MainMenu";

} // namespace starhop
