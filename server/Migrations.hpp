#pragma once
// The database schema is the list of numbered SQL files in the migrations folder, applied in order
// and noted in schema_migrations. A database that holds a migration this server does not have, or
// tables with no migration record at all, is a schema the server does not know: it refuses to start.
#include <pqxx/pqxx>
#include <stdexcept>
#include <string>
#include <vector>

namespace starhop::server {

struct UnknownSchema : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Migration {
    int version = 0;
    std::string name; // the file name
    std::string sql;
};

// The migrations of a folder ("0001_name.sql", ...), by version; throws on a misnamed file or a gap.
std::vector<Migration> readMigrations(const std::string& folder);

// Brings the database up to the given migrations in one transaction; returns how many were applied.
// Throws UnknownSchema when the database is not a schema of this server's line.
int migrate(pqxx::connection& connection, const std::vector<Migration>& migrations);

} // namespace starhop::server
