#include "game/level/InLevelMenu.hpp"

#include "platform/core/GameObject.hpp"

namespace starhop {

void InLevelMenu::Open() {
    showPanel(true);
}

void InLevelMenu::Close() {
    showPanel(false);
}

void InLevelMenu::showPanel(bool shown) {
    if (GameObject* button = pauseButton.get()) button->setActive(!shown);
    if (GameObject* menu = panel.get()) menu->setActive(shown);
}

} // namespace starhop
