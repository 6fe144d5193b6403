/*
 * Dresses a level select entry in a look the caller has already chosen: styleOf turns the look
 * into a sprite and two colours, and showEntryLook applies them to whichever parts the entry has.
 * A missing picture, button or child is skipped, so entries may differ in make-up.
 */
#include "game/menus/LevelEntryLook.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/ui/Button.hpp"
#include "platform/core/ui/Image.hpp"
#include "platform/core/ui/Text.hpp"

#include <cstdio>

namespace starhop {

namespace {
constexpr const char* kBestTimeChild = "BestTime";
constexpr const char* kLockChild = "Lock";

struct LookStyle {
    const char* sprite;
    draw::Color picture; // tint of the entry's picture
    draw::Color text;    // the number and the name
};

LookStyle styleOf(EntryLook look) {
    switch (look) {
    case EntryLook::Completed:
        return {"entry_done", {255, 255, 255, 255}, {255, 215, 94, 255}};
    case EntryLook::Open:
        return {"panel", {255, 255, 255, 255}, {255, 255, 255, 255}};
    case EntryLook::Closed:
        return {"entry_locked", {255, 255, 255, 255}, {120, 124, 150, 255}};
    case EntryLook::NotInGame:
        // Leaves the switch for the return below it, which also gives a value to a look that
        // matches no case.
        break;
    }
    // Faded into the group's panel so the eye skips it: there is nothing to play there yet.
    return {"entry_locked", {255, 255, 255, 90}, {70, 74, 100, 255}};
}

void colourTexts(GameObject& object, draw::Color colour) {
    // Stops at the best-time child and everything below it, so that label keeps its own colour.
    if (object.name() == kBestTimeChild) return;
    if (Text* text = object.getComponent<Text>()) text->color = colour;
    for (GameObject* child : object.childObjects())
        colourTexts(*child, colour);
}
} // namespace

void showEntryLook(GameObject& entry, EntryLook look, const LevelRecord& record) {
    const LookStyle style = styleOf(look);
    if (Image* picture = entry.getComponent<Image>()) {
        picture->sprite.name = style.sprite;
        picture->color = style.picture;
    }
    colourTexts(entry, style.text);
    // A closed entry still takes presses, since the level select answers them with a warning.
    if (Button* button = entry.getComponent<Button>()) button->interactable = look != EntryLook::NotInGame;
    if (GameObject* lock = entry.findChild(kLockChild)) lock->setActive(look == EntryLook::Closed);
    // Written for the other looks too, so old text is cleared; a time of 0 counts as no record and
    // also shows nothing.
    if (GameObject* best = entry.findChild(kBestTimeChild))
        if (Text* label = best->getComponent<Text>())
            label->text =
                look == EntryLook::Completed && record.bestTime > 0.0f ? bestTimeLabel(record.bestTime) : "";
}

std::string bestTimeLabel(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(seconds));
    return text;
}

} // namespace starhop
