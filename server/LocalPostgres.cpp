/*
 * Runs a private, throwaway PostgreSQL server in a temporary folder for as long as the object
 * lives. The constructor creates the folder, initialises the data and starts the server; the
 * destructor stops it and deletes everything. Clients connect through a Unix socket in that
 * folder, using the strings from conninfo() or createDatabase().
 */
#include "server/LocalPostgres.hpp"

#include <cstdlib>
#include <filesystem>
#include <pqxx/pqxx>
#include <pwd.h>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace starhop::server {

namespace {
// The environment variable wins and is taken as it is; otherwise the newest installed version from
// 20 down to 11 is used.
std::string postgresBinaries() {
    if (const char* bin = std::getenv("STARHOP_POSTGRES_BIN"); bin && *bin) return bin;
    for (int version = 20; version >= 11; --version) {
        const std::string bin = "/usr/lib/postgresql/" + std::to_string(version) + "/bin";
        if (std::filesystem::exists(bin + "/initdb")) return bin;
    }
    throw std::runtime_error("no PostgreSQL server found (install postgresql, or set STARHOP_POSTGRES_BIN)");
}
} // namespace

LocalPostgres::LocalPostgres() : bin_(postgresBinaries()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "starhop-pg-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for PostgreSQL");
    folder_ = pattern;
    // PostgreSQL refuses to run as root, so the folder is given to the postgres user, under which
    // run() then starts the commands.
    if (::geteuid() == 0) {
        const passwd* user = ::getpwnam("postgres");
        if (!user || ::chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0)
            throw std::runtime_error("running as root needs a postgres user to run PostgreSQL");
    }
    std::random_device entropy;
    port_ = 20000 + int(entropy() % 30000); // names the socket; nothing listens on TCP
    run(bin_ + "/initdb -D " + folder_ + "/data -A trust -U starhop -E UTF8 --no-sync >" + folder_ + "/initdb.log 2>&1");
    // -w waits until the server accepts connections, so callers can connect as soon as the
    // constructor returns. Turning fsync off gives up crash recovery for speed, which suits data
    // that is deleted anyway.
    run(bin_ + "/pg_ctl -D " + folder_ + "/data -l " + folder_ + "/server.log -w -o \"-k " + folder_ + " -p " +
        std::to_string(port_) + " -c listen_addresses='' -c fsync=off\" start >/dev/null");
    started_ = true;
}

LocalPostgres::~LocalPostgres() {
    if (started_) {
        try {
            // An immediate stop skips the final checkpoint, and -w waits for it to finish before
            // the folder is removed.
            run(bin_ + "/pg_ctl -D " + folder_ + "/data -m immediate -w stop >/dev/null 2>&1");
        } catch (const std::exception&) {
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void LocalPostgres::run(const std::string& command) const {
    const std::string asUser = ::geteuid() == 0 ? "runuser -u postgres -- " : "";
    if (std::system((asUser + command).c_str()) != 0)
        throw std::runtime_error("PostgreSQL: '" + command + "' failed (logs in " + folder_ + ")");
}

std::string LocalPostgres::conninfo(const std::string& database) const {
    return "host=" + folder_ + " port=" + std::to_string(port_) + " user=starhop dbname=" + database;
}

std::string LocalPostgres::createDatabase(const std::string& name) {
    pqxx::connection admin(conninfo());
    // CREATE DATABASE cannot run inside a transaction block. A name cannot be a parameter either,
    // so it is quoted.
    pqxx::nontransaction work(admin);
    work.exec("CREATE DATABASE " + admin.quote_name(name));
    return conninfo(name);
}

} // namespace starhop::server
