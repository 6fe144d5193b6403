#pragma once
// Makes the screen-edge strips and the distance culling known to scene files.
#include "platform/core/Registry.hpp"

namespace starhop {

void registerScreenEdges(ComponentRegistry& r);

} // namespace starhop
