/*
 * Builds the leaderboard's text lines from plain values, without touching labels or services.
 */
#include "game/menus/LeaderboardRows.hpp"

namespace starhop {

std::vector<std::string> leaderboardRows(const std::vector<LeaderboardEntry>& entries, std::size_t rowCount) {
    std::vector<std::string> rows(rowCount);
    // Places come from list order, not from the scores, so entries must arrive best first; with 3
    // entries and a rowCount of 5, rows 3 and 4 stay empty.
    for (std::size_t i = 0; i < rowCount && i < entries.size(); ++i)
        rows[i] = std::to_string(i + 1) + ". " + entries[i].playerName + "  " + std::to_string(entries[i].score);
    return rows;
}

std::string localBestLine(const std::optional<int64_t>& best) {
    if (!best) return "Your best: none yet";
    return "Your best: " + std::to_string(*best);
}

std::string boardSourceLine(const std::string& server) {
    return server.empty() ? "Kept on this device" : "Online at " + server;
}

} // namespace starhop
