/*
 * Shows and flips a stored on/off setting: awake words the label from the store, and Toggle writes
 * the opposite value before rewording it.
 */
#include "game/menus/GhostOption.hpp"

#include "game/menus/ProgressKeys.hpp"
#include "platform/core/World.hpp"
#include "platform/core/ui/Text.hpp"

namespace starhop {

namespace {
bool ghostsShown(Store& store) {
    return readProgress(store, progress::kGhostShown.name, progress::kGhostShown.kind) != 0;
}
} // namespace

void GhostOption::awake() {
    showState(ghostsShown(World::current().store()));
}

void GhostOption::Toggle() {
    Store& store = World::current().store();
    // The stored value is read afresh, so the flip does not depend on what the label says.
    const bool shown = !ghostsShown(store);
    writeProgressNow(store, progress::kGhostShown.name, shown ? 1 : 0);
    showState(shown);
}

void GhostOption::showState(bool shown) {
    if (Text* text = label.get()) text->text = shown ? "Ghost: on" : "Ghost: off";
}

} // namespace starhop
