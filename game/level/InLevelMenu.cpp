#include "game/level/InLevelMenu.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace starhop {

void InLevelMenu::Open() {
    showPanel(true);
    World::current().setPaused(true);
}

void InLevelMenu::Close() {
    showPanel(false);
    World::current().setPaused(false);
}

void InLevelMenu::showPanel(bool shown) {
    if (GameObject* button = pauseButton.get()) button->setActive(!shown);
    if (GameObject* menu = panel.get()) menu->setActive(shown);
}

} // namespace starhop
