#pragma once
// The game's settings for services outside the game, in one place: the leaderboard the star total
// goes to, the online leaderboard server (none: the leaderboards stay on the device), and the two
// store pages the options screen links to.
#include <string>

namespace starhop {

struct Settings {
    std::string leaderboardId = "starhop_total_stars";
    // Starhop's page in the store, where a player can rate it.
    std::string rateUsAddress = "https://store.starhop.example/details?id=net.starhop.game";
    // The store's page listing every game of Starhop's maker.
    std::string moreGamesAddress = "https://store.starhop.example/developer?id=4207";
    // The online leaderboard, "https://host[:port]" ("http://" only on this machine). Empty: the
    // leaderboards are kept on the device. The environment's STARHOP_LEADERBOARD_SERVER wins.
    std::string leaderboardServer;
};

// The leaderboard server in force: STARHOP_LEADERBOARD_SERVER when it is set (empty too: the
// device's own leaderboards), else the setting.
std::string leaderboardServerAddress(const Settings& settings);

// Reads <assetsFolder>/settings.json. A missing file means the defaults above, silently; any value
// that is missing keeps its default, and one stderr line names each problem (not JSON, not an
// object, an unknown name, a value that is not a non-empty string), whose setting keeps its default.
Settings loadSettings(const std::string& assetsFolder);
// The same from the file's text; fileName only names the file in messages.
Settings parseSettings(const std::string& text, const std::string& fileName);

} // namespace starhop
