// What a level must give its controller for restarts and teleports to work, checked when the level
// loads: a level that would lose an object or send the character nowhere is refused instead.
#include "game/level/GameManager.hpp"

#include <string>

namespace starhop {

namespace {
// x, y, z of the start position, then of the teleport destination.
constexpr std::size_t kStartAndDestinationEntries = 6;
} // namespace

void GameManager::validate(const SceneCheck& check) const {
    if (posicoes_objetos.size() < objetosInstanciar.size())
        check.fail("posicoes_objetos",
                   "has " + std::to_string(posicoes_objetos.size()) + " entries for the " +
                       std::to_string(objetosInstanciar.size()) +
                       " objects of \"objetosInstanciar\"; each object needs its position");
    if (posicoes_player.size() < kStartAndDestinationEntries && !check.objectsTagged("Teleportation").empty())
        check.fail("posicoes_player", "has " + std::to_string(posicoes_player.size()) +
                                          " entries, but the level has a teleport portal (an object tagged "
                                          "\"Teleportation\"): it needs 6, the start x, y, z and the "
                                          "teleport destination x, y, z");
}

} // namespace starhop
