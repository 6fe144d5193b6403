/*
 * Fills the leaderboard's labels once, at start: it picks a board id, asks the active game
 * services for that board's data and has the LeaderboardRows functions word it. Without services
 * it shows empty rows, no best and the on-device line.
 */
#include "game/menus/LeaderboardScreen.hpp"

#include "game/menus/LeaderboardRows.hpp"
#include "platform/core/World.hpp"
#include "platform/core/ui/Text.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/Settings.hpp"

namespace starhop {

std::string LeaderboardScreen::requestedLeaderboard;

void LeaderboardScreen::start() {
    // The request is not cleared here, so it still applies when the screen starts again.
    const std::string id = requestedLeaderboard.empty()
                               ? loadSettings(World::current().settings().assetsDir).leaderboardId
                               : requestedLeaderboard;
    GameServices* services = GameServices::active();
    // Asking for rows.size() lines keeps lines[i] in range for each label below.
    const std::vector<std::string> lines =
        leaderboardRows(services ? services->leaderboard(id) : std::vector<LeaderboardEntry>{}, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (Text* row = rows[i].get()) row->text = lines[i];
    if (Text* label = localBest.get())
        label->text = localBestLine(services ? services->localPlayerBest(id) : std::nullopt);
    if (Text* label = boardSource.get())
        label->text = boardSourceLine(services ? services->leaderboardServer(id) : "");
}

} // namespace starhop
