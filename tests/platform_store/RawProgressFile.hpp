#pragma once
// Reads the progress file through a connection of its own, the way a later run of the game (or one
// after a crash) sees it, whatever the store under test still holds in memory.
#include <sqlite3.h>

#include <optional>
#include <string>

namespace starhop::test_support {

struct RawRow {
    int kind = 0;
    long long intValue = 0;
    std::string floatValueType; // SQLite's typeof(float_value)
    double floatValue = 0.0;
};

inline std::optional<RawRow> readRawRow(const std::string& path, const std::string& key) {
    sqlite3* connection = nullptr;
    std::optional<RawRow> found;
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(
            connection,
            "SELECT kind, int_value, typeof(float_value), float_value FROM progress WHERE key = ?1", -1,
            &query, nullptr);
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(query) == SQLITE_ROW) {
            found = RawRow{sqlite3_column_int(query, 0), sqlite3_column_int64(query, 1),
                           reinterpret_cast<const char*>(sqlite3_column_text(query, 2)),
                           sqlite3_column_double(query, 3)};
        }
        sqlite3_finalize(query);
    }
    sqlite3_close_v2(connection);
    return found;
}

} // namespace starhop::test_support
