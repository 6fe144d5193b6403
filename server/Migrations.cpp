/*
 * Turns a folder of numbered SQL files into a checked list and brings a database up to it.
 * readMigrations ensures that the entry at index i has version i + 1, and migrate relies on this:
 * it compares the recorded rows with the list by index, then runs what lies past them. migrate
 * works in one transaction, so an exception before the commit rolls it back.
 */
#include "server/Migrations.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace starhop::server {

std::vector<Migration> readMigrations(const std::string& folder) {
    static const std::regex kName(R"((\d{4})_[a-z0-9_]+\.sql)");
    std::vector<Migration> migrations;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        std::smatch match;
        // The whole name must match: a stray README.md is an error, not skipped.
        if (!std::regex_match(name, match, kName))
            throw std::runtime_error("migrations: " + name + " is not named NNNN_words.sql");
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream sql;
        sql << file.rdbuf();
        migrations.push_back({std::stoi(match[1]), name, sql.str()});
    }
    // Directory order is unspecified. After the sort a gap or a duplicate shows as a version off
    // its index: 0001, 0002, 0002 fails at i = 2, where 3 is expected.
    std::sort(migrations.begin(), migrations.end(), [](const Migration& a, const Migration& b) { return a.version < b.version; });
    for (std::size_t i = 0; i < migrations.size(); ++i)
        if (migrations[i].version != int(i) + 1)
            throw std::runtime_error("migrations: expected version " + std::to_string(i + 1) + ", found " + migrations[i].name);
    return migrations;
}

int migrate(pqxx::connection& connection, const std::vector<Migration>& migrations) {
    pqxx::work work(connection);
    // One server at a time changes the schema; the others wait here and then find it done.
    work.exec("SELECT pg_advisory_xact_lock(727274)");
    // to_regclass gives NULL for a missing table, where selecting from it would abort the
    // transaction.
    const bool recorded = work.exec("SELECT to_regclass('public.schema_migrations') IS NOT NULL")[0][0].as<bool>();
    if (!recorded) {
        const long tables = work.exec("SELECT count(*) FROM pg_tables WHERE schemaname = 'public'")[0][0].as<long>();
        if (tables > 0) throw UnknownSchema("the database has tables but no schema_migrations: not a schema this server made");
        work.exec("CREATE TABLE schema_migrations (version INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                  "applied_at TIMESTAMPTZ NOT NULL DEFAULT now())");
    }
    std::vector<std::pair<int, std::string>> applied;
    for (const auto& row : work.exec("SELECT version, name FROM schema_migrations ORDER BY version"))
        applied.emplace_back(row[0].as<int>(), row[1].as<std::string>());
    for (std::size_t i = 0; i < applied.size(); ++i) {
        const auto& [version, name] = applied[i];
        // The first two tests keep version - 1 inside the list for the third. With three files and
        // four rows, i = 3 meets version 4 > 3 and throws.
        if (version != int(i) + 1 || version > int(migrations.size()) || migrations[version - 1].name != name)
            throw UnknownSchema("the database has migration " + std::to_string(version) + " (" + name +
                                ") that this server does not know");
    }
    int count = 0;
    for (std::size_t i = applied.size(); i < migrations.size(); ++i) {
        // Runs inside the open transaction, so a file must not commit by itself. With two rows
        // recorded and three files, only 0003 runs and count ends at 1.
        work.exec(migrations[i].sql);
        work.exec_params("INSERT INTO schema_migrations (version, name) VALUES ($1, $2)", migrations[i].version,
                         migrations[i].name);
        ++count;
    }
    work.commit();
    return count;
}

} // namespace starhop::server
