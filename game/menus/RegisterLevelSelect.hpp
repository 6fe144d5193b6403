#pragma once
// Makes the level select's script known to scene files: its fields and the operations its buttons call.
#include "platform/core/Registry.hpp"

namespace starhop {

void registerLevelSelect(ComponentRegistry& r);

} // namespace starhop
