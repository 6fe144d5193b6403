#include "platform/services/ScoreDatabase.hpp"

#include <sqlite3.h>

#include <filesystem>

namespace starhop::services {
namespace {

// The progress store may be saving at the same moment; wait for it instead of failing.
constexpr int kBusyWaitMilliseconds = 2000;

// These tables are on players' disks: their names and columns never change. The single-row player
// table's row is the profile; that it exists is what lets a later silent sign-in succeed.
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS local_player(id INTEGER PRIMARY KEY CHECK (id = 1), name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS leaderboard_scores(leaderboard_id TEXT NOT NULL, player_name TEXT NOT NULL, "
    "score INTEGER NOT NULL, PRIMARY KEY (leaderboard_id, player_name))";
constexpr const char* kSelectPlayer = "SELECT name FROM local_player WHERE id = 1";
constexpr const char* kInsertPlayer = "INSERT OR IGNORE INTO local_player(id, name) VALUES(1, ?1)";
constexpr const char* kUpsertBest =
    "INSERT INTO leaderboard_scores(leaderboard_id, player_name, score) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(leaderboard_id, player_name) DO UPDATE SET score = max(score, excluded.score)";
constexpr const char* kSelectEntries = "SELECT player_name, score FROM leaderboard_scores "
                                       "WHERE leaderboard_id = ?1 ORDER BY score DESC, player_name ASC";
constexpr const char* kSelectBest =
    "SELECT score FROM leaderboard_scores WHERE leaderboard_id = ?1 AND player_name = ?2";

// Leaves a statement ready for its next use however the step ended.
struct ResetAfterUse {
    sqlite3_stmt* statement;
    ~ResetAfterUse() { sqlite3_reset(statement); }
};

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

std::unique_ptr<ScoreDatabase> ScoreDatabase::open(const std::string& path, std::string& error) {
    if (path.empty()) {
        // SQLite would quietly make a temporary database that vanishes on close.
        error = "no file name given";
        return nullptr;
    }
    // The store makes the folder too; whichever opens first must not fail for lack of it.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code folderError;
    if (path != ":memory:" && !folder.empty()) std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        error = "cannot create its folder: " + folderError.message();
        return nullptr;
    }

    std::unique_ptr<ScoreDatabase> database(new ScoreDatabase);
    const int code = sqlite3_open_v2(path.c_str(), &database->connection_,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        error = database->connection_ ? sqlite3_errmsg(database->connection_) : sqlite3_errstr(code);
        return nullptr;
    }
    sqlite3_busy_timeout(database->connection_, kBusyWaitMilliseconds);
    // Opening reads nothing: a file of garbage shows up only once these touch it. One transaction, so
    // a file found unusable halfway (a foreign table of one of our names) is left without our other table.
    sqlite3* connection = database->connection_;
    const bool ready = sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                       sqlite3_exec(connection, kCreateTables, nullptr, nullptr, nullptr) == SQLITE_OK &&
                       database->prepareAll(error) && database->loadPlayer(error) &&
                       sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ready) {
        if (error.empty()) error = sqlite3_errmsg(connection);
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        return nullptr;
    }
    return database;
}

ScoreDatabase::~ScoreDatabase() {
    for (sqlite3_stmt* statement : {selectPlayer_, insertPlayer_, upsertBest_, selectEntries_, selectBest_})
        sqlite3_finalize(statement);
    sqlite3_close_v2(connection_);
}

bool ScoreDatabase::prepareAll(std::string& error) {
    // Preparing checks the columns each statement names, so a foreign table of the same name is caught.
    const std::pair<const char*, sqlite3_stmt**> statements[] = {{kSelectPlayer, &selectPlayer_},
                                                                 {kInsertPlayer, &insertPlayer_},
                                                                 {kUpsertBest, &upsertBest_},
                                                                 {kSelectEntries, &selectEntries_},
                                                                 {kSelectBest, &selectBest_}};
    for (const auto& [sql, statement] : statements) {
        if (sqlite3_prepare_v2(connection_, sql, -1, statement, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(connection_);
            return false;
        }
    }
    return true;
}

bool ScoreDatabase::loadPlayer(std::string& error) {
    ResetAfterUse reset{selectPlayer_};
    const int code = sqlite3_step(selectPlayer_);
    if (code == SQLITE_ROW) {
        playerName_ = columnText(selectPlayer_, 0);
        return true;
    }
    if (code == SQLITE_DONE) return true;
    error = sqlite3_errmsg(connection_);
    return false;
}

bool ScoreDatabase::createPlayer(const std::string& name, std::string& error) {
    ResetAfterUse reset{insertPlayer_};
    bindText(insertPlayer_, 1, name);
    if (sqlite3_step(insertPlayer_) != SQLITE_DONE) {
        error = sqlite3_errmsg(connection_);
        return false;
    }
    // Read back rather than assume: a profile that already existed keeps its own name.
    return loadPlayer(error);
}

bool ScoreDatabase::keepBest(const std::string& leaderboardId, const std::string& player, int64_t score,
                             std::string& error) {
    ResetAfterUse reset{upsertBest_};
    bindText(upsertBest_, 1, leaderboardId);
    bindText(upsertBest_, 2, player);
    sqlite3_bind_int64(upsertBest_, 3, score);
    if (sqlite3_step(upsertBest_) != SQLITE_DONE) {
        error = sqlite3_errmsg(connection_);
        return false;
    }
    return true;
}

std::vector<LeaderboardEntry> ScoreDatabase::entries(const std::string& leaderboardId) const {
    ResetAfterUse reset{selectEntries_};
    bindText(selectEntries_, 1, leaderboardId);
    std::vector<LeaderboardEntry> listed;
    while (sqlite3_step(selectEntries_) == SQLITE_ROW)
        listed.push_back({columnText(selectEntries_, 0), sqlite3_column_int64(selectEntries_, 1)});
    return listed;
}

std::optional<int64_t> ScoreDatabase::best(const std::string& leaderboardId,
                                           const std::string& player) const {
    ResetAfterUse reset{selectBest_};
    bindText(selectBest_, 1, leaderboardId);
    bindText(selectBest_, 2, player);
    if (sqlite3_step(selectBest_) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(selectBest_, 0);
}

} // namespace starhop::services
