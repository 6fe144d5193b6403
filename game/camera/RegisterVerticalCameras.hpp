#pragma once
// Makes the cameras of downward and upward levels known to scene files by name, with their fields.
#include "platform/core/Registry.hpp"

namespace starhop {

void registerVerticalCameras(ComponentRegistry& registry);

} // namespace starhop
