#include "game/level/LevelExits.hpp"

#include "game/level/GameManager.hpp"
#include "game/level/LevelOrder.hpp"
#include "platform/core/World.hpp"

namespace starhop {

void LevelExits::Retry() {
    Leave(World::current().activeSceneName());
}

void LevelExits::Next() {
    World& world = World::current();
    std::string next = levelAfter(world.activeSceneName());
    // A level that is not in the game yet: back to the level select rather than nowhere.
    Leave(!next.empty() && world.sceneExists(next) ? next : kLevelSelectScene);
}

void LevelExits::Leave(const std::string& cena) {
    GameObject* controller = World::current().findWithTag("GameController");
    if (auto* level = controller ? controller->getComponent<GameManager>() : nullptr) level->BacktoMenu(cena);
}

} // namespace starhop
