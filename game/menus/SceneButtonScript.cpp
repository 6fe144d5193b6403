/*
 * Hands the named scene to the current world for loading.
 */
#include "game/menus/SceneButtonScript.hpp"

#include "platform/core/World.hpp"

namespace starhop {

void SceneButtonScript::ChangeScene(const std::string& cena) { World::current().loadScene(cena); }

} // namespace starhop
