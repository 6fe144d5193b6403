#pragma once
#include <string>

namespace starhop::draw {

// The font the game writes with: the first .ttf in assetsDir/fonts (alphabetical, so the choice is
// stable), else the system's DejaVu Sans Bold, which every Debian desktop has and which covers the
// symbols the game's texts use (such as "∞"). Empty when neither exists.
std::string chooseFontFile(const std::string& assetsDir);

} // namespace starhop::draw
