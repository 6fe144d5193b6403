#include "platform/store/ProgressDatabase.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

namespace starhop::store {
namespace {

// How long to wait for a file that another copy of the game is writing. At start-up and at the end
// a second is nothing; during play a frame must not stall, so a busy file is simply retried later.
constexpr int kOpenWaitMilliseconds = 1000;
constexpr int kMomentWaitMilliseconds = 5;
constexpr int kExitWaitMilliseconds = 2000;

// The kind column; the numbers are on players' disks, so they never change.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;

// SQLite folds -0.0 into 0 and stores NaN as NULL, so the REAL column alone cannot give every float
// back. Float rows therefore also keep the float's exact bits in int_value, and loading uses those;
// float_value holds the same number so the file stays readable in the sqlite3 shell.
constexpr const char* kCreateTable = "CREATE TABLE progress(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                                     "int_value INTEGER, float_value REAL)";
constexpr std::array<const char*, 4> kColumns = {"key", "kind", "int_value", "float_value"};
constexpr const char* kSelectRows = "SELECT key, kind, int_value, float_value FROM progress";
constexpr const char* kUpsertRow =
    "INSERT OR REPLACE INTO progress(key, kind, int_value, float_value) VALUES(?1, ?2, ?3, ?4)";
// Byte strings live in a table of their own, so the progress table keeps its shape on older files.
constexpr const char* kCreateBlobTable = "CREATE TABLE blobs(key TEXT PRIMARY KEY, bytes BLOB NOT NULL)";
constexpr std::array<const char*, 2> kBlobColumns = {"key", "bytes"};
constexpr const char* kSelectBlobs = "SELECT key, bytes FROM blobs";
constexpr const char* kUpsertBlob = "INSERT OR REPLACE INTO blobs(key, bytes) VALUES(?1, ?2)";

struct Problem {
    ProgressDatabase::OpenStatus status;
    std::string message;
};

// Only these codes say the bytes themselves are unusable. Anything else (locked by another process, disk
// full, no permission to write a journal) passes or is the machine's fault, and must not cost the player
// their file.
bool meansBadFile(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Problem sqliteProblem(sqlite3* connection, int code) {
    if (meansBadFile(code)) return {ProgressDatabase::OpenStatus::Unreadable, sqlite3_errmsg(connection)};
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
        return {ProgressDatabase::OpenStatus::Failed,
                "the file is locked by another program (another copy of the game?)"};
    return {ProgressDatabase::OpenStatus::Failed, sqlite3_errmsg(connection)};
}

Problem badFile(std::string message) {
    return {ProgressDatabase::OpenStatus::Unreadable, std::move(message)};
}

std::optional<Problem> prepare(sqlite3* connection, const char* sql, ProgressDatabase::Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
    statement.reset(raw);
    if (code != SQLITE_OK) return sqliteProblem(connection, code);
    return std::nullopt;
}

std::optional<Problem> readColumnNames(sqlite3* connection, const std::string& table,
                                       std::vector<std::string>& names) {
    ProgressDatabase::Statement statement;
    const std::string query = "PRAGMA table_info(" + table + ")";
    if (auto problem = prepare(connection, query.c_str(), statement)) return problem;
    int code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(statement.get(), 1);
        names.emplace_back(name ? reinterpret_cast<const char*>(name) : "");
    }
    if (code != SQLITE_DONE) return sqliteProblem(connection, code);
    return std::nullopt;
}

template <std::size_t N>
std::optional<Problem> ensureTable(sqlite3* connection, const std::string& table, const char* create,
                                   const std::array<const char*, N>& columns) {
    std::vector<std::string> names;
    if (auto problem = readColumnNames(connection, table, names)) return problem;
    if (names.empty()) {
        const int code = sqlite3_exec(connection, create, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return sqliteProblem(connection, code);
        return std::nullopt;
    }
    if (!std::equal(names.begin(), names.end(), columns.begin(), columns.end()))
        return badFile("the " + table + " table has unexpected columns");
    return std::nullopt;
}

std::optional<Problem> loadRows(sqlite3* connection, ValueMap& values) {
    ProgressDatabase::Statement statement;
    if (auto problem = prepare(connection, kSelectRows, statement)) return problem;
    sqlite3_stmt* row = statement.get();
    int code;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(row, 0);
        const int kind = sqlite3_column_int(row, 1);
        if (!key || sqlite3_column_type(row, 1) != SQLITE_INTEGER || (kind != kKindInt && kind != kKindFloat))
            return badFile("the progress table has a row the game did not write");
        StoredValue value;
        value.isFloat = kind == kKindFloat;
        const int32_t number = sqlite3_column_int(row, 2);
        if (value.isFloat)
            std::memcpy(&value.floatValue, &number, sizeof number);
        else
            value.intValue = number;
        values[reinterpret_cast<const char*>(key)] = value;
    }
    if (code != SQLITE_DONE) return sqliteProblem(connection, code);
    return std::nullopt;
}

std::optional<Problem> loadBlobs(sqlite3* connection, BlobMap& blobs) {
    ProgressDatabase::Statement statement;
    if (auto problem = prepare(connection, kSelectBlobs, statement)) return problem;
    sqlite3_stmt* row = statement.get();
    int code;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(row, 0);
        if (!key || sqlite3_column_type(row, 1) != SQLITE_BLOB)
            return badFile("the blobs table has a row the game did not write");
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 1));
        const int size = sqlite3_column_bytes(row, 1);
        blobs[reinterpret_cast<const char*>(key)] = std::string(bytes, bytes + size);
    }
    if (code != SQLITE_DONE) return sqliteProblem(connection, code);
    return std::nullopt;
}

ProgressDatabase::OpenResult failedWith(Problem problem) {
    ProgressDatabase::OpenResult result;
    result.status = problem.status;
    result.error = std::move(problem.message);
    return result;
}

void bindRow(sqlite3_stmt* upsert, const std::string& key, const StoredValue& value) {
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value.isFloat) {
        int32_t bits;
        std::memcpy(&bits, &value.floatValue, sizeof bits);
        sqlite3_bind_int(upsert, 2, kKindFloat);
        sqlite3_bind_int(upsert, 3, bits);
        sqlite3_bind_double(upsert, 4, static_cast<double>(value.floatValue));
    } else {
        sqlite3_bind_int(upsert, 2, kKindInt);
        sqlite3_bind_int(upsert, 3, value.intValue);
        sqlite3_bind_null(upsert, 4);
    }
}

// Keeps SQLite's reason, then undoes whatever part of the transaction got written.
bool abandonTransaction(sqlite3* connection, std::string& error) {
    error = sqlite3_errmsg(connection);
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

} // namespace

void ProgressDatabase::CloseConnection::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void ProgressDatabase::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

ProgressDatabase::ProgressDatabase(std::string path, Connection connection, Statement upsert, Statement upsertBlob)
    : path_(std::move(path)), connection_(std::move(connection)), upsert_(std::move(upsert)),
      upsertBlob_(std::move(upsertBlob)) {}

ProgressDatabase::OpenResult ProgressDatabase::open(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code statusError;
    const fs::file_status status = fs::status(path, statusError);
    const bool existed = fs::exists(status);
    // Only a regular file can be a damaged progress file; anything else at that name is not ours.
    if (existed && fs::is_directory(status)) return failedWith({OpenStatus::Failed, "it is a folder"});
    if (existed && !fs::is_regular_file(status))
        return failedWith({OpenStatus::Failed, "it is not a regular file"});

    OpenResult result = openFile(path, existed);
    // A file made by this very call and still empty holds nothing of anybody's: leave no trace of it.
    if (result.status != OpenStatus::Opened && !existed) {
        std::error_code ignored;
        if (fs::is_regular_file(path, ignored) && fs::file_size(path, ignored) == 0)
            fs::remove(path, ignored);
    }
    return result;
}

ProgressDatabase::OpenResult ProgressDatabase::openFile(const std::string& path, bool existed) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw);
    if (code != SQLITE_OK) {
        // Not even opened: no permission, or no place to create it. Nothing says the bytes are bad.
        const int systemError = raw ? sqlite3_system_errno(raw) : 0;
        return failedWith({OpenStatus::Failed, systemError
                                                   ? std::strerror(systemError)
                                                   : (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code))});
    }
    sqlite3_busy_timeout(raw, kOpenWaitMilliseconds);

    // sqlite3_open_v2 reads nothing, so garbage only shows up once these statements touch the file.
    ValueMap values;
    BlobMap blobs;
    std::optional<Problem> problem = ensureTable(raw, "progress", kCreateTable, kColumns);
    if (!problem) problem = loadRows(raw, values);
    if (!problem && sqlite3_db_readonly(raw, "main") == 1)
        problem = Problem{OpenStatus::Failed, "the file is read-only"};
    // Only once the progress is known good may an older file gain the blobs table: a file moved aside
    // is kept exactly as it was found.
    if (!problem) problem = ensureTable(raw, "blobs", kCreateBlobTable, kBlobColumns);
    if (!problem) problem = loadBlobs(raw, blobs);
    Statement upsert;
    Statement upsertBlob;
    if (!problem) problem = prepare(raw, kUpsertRow, upsert);
    if (!problem) problem = prepare(raw, kUpsertBlob, upsertBlob);
    if (problem) {
        // A file this call created cannot be somebody's damaged progress.
        if (!existed) problem->status = OpenStatus::Failed;
        return failedWith(*problem);
    }

    OpenResult result;
    result.status = OpenStatus::Opened;
    result.values = std::move(values);
    result.blobs = std::move(blobs);
    result.database.reset(
        new ProgressDatabase(path, std::move(connection), std::move(upsert), std::move(upsertBlob)));
    return result;
}

bool ProgressDatabase::write(const Changes& changes, Patience patience, std::string& error) {
    sqlite3* connection = connection_.get();
    sqlite3_stmt* upsert = upsert_.get();
    sqlite3_stmt* upsertBlob = upsertBlob_.get();
    sqlite3_busy_timeout(connection,
                         patience == Patience::Moment ? kMomentWaitMilliseconds : kExitWaitMilliseconds);
    // IMMEDIATE takes the write lock up front, so a busy file fails here instead of halfway through.
    if (sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return abandonTransaction(connection, error);
    for (const std::string& key : changes.keys) {
        bindRow(upsert, key, changes.values.at(key));
        const bool stored = sqlite3_step(upsert) == SQLITE_DONE;
        sqlite3_reset(upsert); // keeps the step's error message for abandonTransaction
        if (!stored) return abandonTransaction(connection, error);
    }
    for (const std::string& key : changes.blobKeys) {
        const std::string& bytes = changes.blobs.at(key);
        sqlite3_bind_text(upsertBlob, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_blob(upsertBlob, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        const bool stored = sqlite3_step(upsertBlob) == SQLITE_DONE;
        sqlite3_reset(upsertBlob);
        if (!stored) return abandonTransaction(connection, error);
    }
    if (sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return abandonTransaction(connection, error);
    return true;
}

} // namespace starhop::store
