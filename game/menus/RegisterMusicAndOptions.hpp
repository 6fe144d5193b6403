#pragma once
// Makes the background music and the options screen's script known to scene files.
#include "platform/core/Registry.hpp"

namespace starhop {

void registerMusicAndOptions(ComponentRegistry& r, StaticFields& s);

} // namespace starhop
