#pragma once

namespace starhop {

class ComponentRegistry;

// The scripts that place the touch controls and let the player lay them out.
void registerTouch(ComponentRegistry& r);

} // namespace starhop
