#pragma once

namespace starhop {

// Names the game's physics layers for scene files and layer masks, and makes a grid's solid cells
// the game's ground.
void registerGameLayers();

} // namespace starhop
