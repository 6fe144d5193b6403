#pragma once
// The local player profile and the leaderboards, in two tables of their own inside the progress file
// (the progress store keeps its table there too, through its own connection).
#include "platform/services/GameServices.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace starhop::services {

class ScoreDatabase {
public:
    // Creates the tables when missing and prepares every statement, so a file that is not a
    // database, or holds tables of these names that the game did not make, is found here: nullptr
    // and the reason in error. Nothing is ever deleted or moved.
    static std::unique_ptr<ScoreDatabase> open(const std::string& path, std::string& error);
    ScoreDatabase(const ScoreDatabase&) = delete;
    ScoreDatabase& operator=(const ScoreDatabase&) = delete;
    ~ScoreDatabase();

    // The profile's name; nullopt until the first ordinary sign-in on this device made the profile.
    const std::optional<std::string>& playerName() const { return playerName_; }
    // Makes the profile with this name unless one exists; an existing profile keeps its own name.
    bool createPlayer(const std::string& name, std::string& error);

    // Keeps the higher of the stored best and this score.
    bool keepBest(const std::string& leaderboardId, const std::string& player, int64_t score,
                  std::string& error);
    // Best first, equal scores by player name. Empty when the file cannot be read just now.
    std::vector<LeaderboardEntry> entries(const std::string& leaderboardId) const;
    std::optional<int64_t> best(const std::string& leaderboardId, const std::string& player) const;

private:
    ScoreDatabase() = default;
    bool prepareAll(std::string& error);
    bool loadPlayer(std::string& error);

    sqlite3* connection_ = nullptr;
    sqlite3_stmt* selectPlayer_ = nullptr;
    sqlite3_stmt* insertPlayer_ = nullptr;
    sqlite3_stmt* upsertBest_ = nullptr;
    sqlite3_stmt* selectEntries_ = nullptr;
    sqlite3_stmt* selectBest_ = nullptr;
    std::optional<std::string> playerName_;
};

} // namespace starhop::services
