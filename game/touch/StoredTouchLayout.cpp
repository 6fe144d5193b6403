/*
 * Writes the player's touch layout to the progress store and reads it back, as one flag plus three
 * numbers for each movable control. The flag decides: unless it is 1, the numbers are not read and
 * the layout comes back empty, which stands for the default. Loading and saving build their keys
 * with the same helper, so they stay in step.
 */
#include "game/touch/StoredTouchLayout.hpp"

#include "game/menus/ProgressKeys.hpp"

#include <string>

namespace starhop {

namespace {
const char* nameOf(TouchControl control) {
    switch (control) {
    case TouchControl::Joystick:
        return "Joystick";
    case TouchControl::Jump:
        return "Jump";
    case TouchControl::Slide:
        return "Slide";
    case TouchControl::Pause:
        return "Pause";
    }
    return "";
}

// Jump with "Size" gives "TouchJumpSize"; changing a part would cut off layouts already stored.
std::string keyOf(TouchControl control, const char* part) {
    return std::string("Touch") + nameOf(control) + part;
}
} // namespace

PlayerTouchLayout loadTouchLayout(Store& store) {
    using namespace progress;
    if (readProgress(store, kTouchLayoutOwn.name, kTouchLayoutOwn.kind) != 1) return {};
    std::array<TouchPlace, kMovableControls.size()> places;
    for (std::size_t i = 0; i < kMovableControls.size(); ++i) {
        const TouchControl control = kMovableControls[i];
        places[i] = {readProgress(store, keyOf(control, "X"), kTouchShare),
                     readProgress(store, keyOf(control, "Y"), kTouchShare),
                     readProgress(store, keyOf(control, "Size"), kTouchSize)};
    }
    return {places};
}

void saveTouchLayout(Store& store, const PlayerTouchLayout& layout) {
    store.setInt(progress::kTouchLayoutOwn.name, layout.places ? 1 : 0);
    // After a reset only the flag is written: older numbers stay in the store, ignored while it is
    // 0.
    if (!layout.places) return;
    for (std::size_t i = 0; i < kMovableControls.size(); ++i) {
        const TouchControl control = kMovableControls[i];
        const TouchPlace& place = (*layout.places)[i];
        store.setFloat(keyOf(control, "X"), place.x);
        store.setFloat(keyOf(control, "Y"), place.y);
        store.setFloat(keyOf(control, "Size"), place.size);
    }
}

} // namespace starhop
