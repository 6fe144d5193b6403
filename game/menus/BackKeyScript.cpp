/*
 * Turns a Back press into a quit request or a click on the linked button; with quitsGame set, the
 * button is never reached.
 */
#include "game/menus/BackKeyScript.hpp"

#include "platform/core/World.hpp"
#include "platform/core/ui/Button.hpp"

namespace starhop {

void BackKeyScript::update() {
    World& world = World::current();
    if (!world.backPressed()) return;
    if (quitsGame) {
        world.requestQuit();
        return;
    }
    if (Button* back = button.get(); back && back->interactable) back->click();
}

} // namespace starhop
