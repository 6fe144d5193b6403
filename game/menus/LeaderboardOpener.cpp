/*
 * Polls the game services each frame for a leaderboard request and answers it by loading the
 * leaderboard scene.
 */
#include "game/menus/LeaderboardOpener.hpp"

#include "game/menus/LeaderboardScreen.hpp"
#include "platform/core/World.hpp"
#include "platform/services/GameServices.hpp"

namespace starhop {

void LeaderboardOpener::update() {
    GameServices* services = GameServices::active();
    std::string id;
    if (!services || !services->takeLeaderboardRequest(id)) return;
    // Set before the scene loads, because LeaderboardScreen reads it in start.
    LeaderboardScreen::requestedLeaderboard = id;
    World::current().loadScene(leaderboardScene);
}

} // namespace starhop
