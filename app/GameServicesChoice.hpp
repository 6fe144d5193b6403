#pragma once
// Which game services a run plays with: the online leaderboard when a server is set (settings.json's
// "leaderboardServer", or STARHOP_LEADERBOARD_SERVER) and the progress is kept in a file, beside
// which the player's token lives; the local backend alone otherwise. The browser build has no HTTP
// client of its own and keeps its leaderboards on the device.
#include "platform/services/GameServices.hpp"

#include <memory>
#include <string>

namespace starhop {

class Store;

// progressPath is empty for a store in memory. The store must outlive every pump().
std::unique_ptr<GameServices> chooseGameServices(std::unique_ptr<GameServices> local,
                                                 const std::string& progressPath, Store& store,
                                                 const std::string& assetsDir);

} // namespace starhop
