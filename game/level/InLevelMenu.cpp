#include "game/level/InLevelMenu.hpp"

#include "platform/core/DevicePlatform.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace starhop {

namespace {
constexpr const char* kTouchControlsTag = "CanvasJoystickTag";
} // namespace

void InLevelMenu::start() {
    if (GameObject* quit = quitButton.get()) quit->setActive(applicationCanQuitItself());
}

// Back closes the menu it opened, like the pause button and Resume.
void InLevelMenu::update() {
    if (!World::current().backPressed()) return;
    if (open_)
        Close();
    else
        Open();
}

// A level left running while the player is away would go on without them: the clock, the hazards,
// a timed platform. It waits under the menu instead.
void InLevelMenu::onApplicationPause(bool paused) {
    if (paused && !open_) Open();
}

void InLevelMenu::Open() {
    World& world = World::current();
    showPanel(true);
    if (GameObject* controls = world.findWithTag(kTouchControlsTag)) {
        controls->setActive(false);
        hiddenControls_ = controls;
    }
    world.setPaused(true);
    open_ = true;
}

void InLevelMenu::Close() {
    showPanel(false);
    if (GameObject* controls = hiddenControls_.get()) controls->setActive(true);
    hiddenControls_ = {};
    World::current().setPaused(false);
    open_ = false;
}

void InLevelMenu::Quit() {
    World::current().requestQuit();
}

void InLevelMenu::showPanel(bool shown) {
    if (GameObject* button = pauseButton.get()) button->setActive(!shown);
    if (GameObject* menu = panel.get()) menu->setActive(shown);
    if (GameObject* cover = dim.get()) cover->setActive(shown);
}

} // namespace starhop
