#pragma once
// What the leaderboard screen writes on its lines: one line per player, best first, and the line
// with the local player's own best.
#include "platform/services/GameServices.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace starhop {

// "1. Name  12" for the first rowCount entries, then empty lines up to rowCount, so that every
// line of the screen is rewritten.
std::vector<std::string> leaderboardRows(const std::vector<LeaderboardEntry>& entries, std::size_t rowCount);
// "Your best: 12", or "none yet" while none of the player's scores has reached the leaderboard.
std::string localBestLine(const std::optional<int64_t>& best);
// Where the board comes from: "Online at host:port", or "Kept on this device" for no server.
std::string boardSourceLine(const std::string& server);

} // namespace starhop
