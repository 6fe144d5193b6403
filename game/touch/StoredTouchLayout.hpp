#pragma once
// The player's touch layout as the progress store keeps it, so it is there again after a restart.
#include "game/touch/TouchLayout.hpp"

namespace starhop {

class Store;

PlayerTouchLayout loadTouchLayout(Store& store);
// Kept with the store's next batch: the options screen is left through a scene change, which
// writes it to the device.
void saveTouchLayout(Store& store, const PlayerTouchLayout& layout);

} // namespace starhop
