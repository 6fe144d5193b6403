#pragma once
// Shared pieces of the game-services tests: a throwaway folder for database files, a way to look at
// and seed those files through a connection of their own, and a scoped $USER.
#include "platform/services/GameServices.hpp"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

namespace starhop::test_support {

class ServicesTempFolder {
public:
    ServicesTempFolder() {
        std::random_device entropy;
        path_ = std::filesystem::temp_directory_path() /
                ("starhop-services-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
    }
    ~ServicesTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ServicesTempFolder(const ServicesTempFolder&) = delete;
    ServicesTempFolder& operator=(const ServicesTempFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs SQL on the file through its own connection, as another program (or the progress store) would.
// Returns SQLite's error message, empty on success.
inline std::string runSql(const std::string& path, const std::string& sql) {
    sqlite3* connection = nullptr;
    std::string error;
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = sqlite3_errmsg(connection);
    } else {
        char* message = nullptr;
        if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
            error = message ? message : "failed";
        sqlite3_free(message);
    }
    sqlite3_close_v2(connection);
    return error;
}

// The first column of the first row a query gives, read through a connection of its own.
inline std::optional<long long> queryNumber(const std::string& path, const std::string& sql) {
    sqlite3* connection = nullptr;
    std::optional<long long> number;
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            number = sqlite3_column_int64(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close_v2(connection);
    return number;
}

// Sets $USER (or unsets it, for nullopt) for one test and puts the old value back afterwards.
class ScopedUser {
public:
    explicit ScopedUser(const std::optional<std::string>& user) {
        if (const char* old = std::getenv("USER")) old_ = old;
        if (user)
            ::setenv("USER", user->c_str(), 1);
        else
            ::unsetenv("USER");
    }
    ~ScopedUser() {
        if (old_)
            ::setenv("USER", old_->c_str(), 1);
        else
            ::unsetenv("USER");
    }
    ScopedUser(const ScopedUser&) = delete;
    ScopedUser& operator=(const ScopedUser&) = delete;

private:
    std::optional<std::string> old_;
};

// Asks for a sign-in, lets a frame pass, and says how it ended.
inline bool signInNow(GameServices& services, bool silent) {
    std::optional<bool> result;
    services.authenticate(silent, [&result](bool succeeded) { result = succeeded; });
    services.pump();
    return result.value_or(false);
}

inline bool reportNow(GameServices& services, int64_t score, const std::string& leaderboardId) {
    std::optional<bool> result;
    services.reportScore(score, leaderboardId, [&result](bool succeeded) { result = succeeded; });
    services.pump();
    return result.value_or(false);
}

} // namespace starhop::test_support
