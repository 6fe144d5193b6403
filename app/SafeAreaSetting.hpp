#pragma once
// The edges of the screen a device keeps for itself. SDL knows no safe area on a desktop, so the
// platform's launcher (or a developer trying a phone's shape) gives it as STARHOP_SAFE_AREA,
// "LEFT,TOP,RIGHT,BOTTOM" in pixels, e.g. "88,0,88,40" for a notched phone held sideways.
#include "platform/draw/Drawer.hpp"

#include <optional>
#include <string>

namespace starhop {

// Four whole numbers from 0 to 10000 separated by commas; anything else is none.
std::optional<draw::Insets> parseSafeArea(const std::string& text);

// The setting from the environment; none (with one line on stderr when it is malformed) gives no insets.
draw::Insets safeAreaFromEnvironment();

} // namespace starhop
