#pragma once
// A PostgreSQL of our own in a folder: initdb on first use, started on a Unix socket in that folder
// only (no TCP port), stopped when this object goes. The tests and the submission benchmark use it;
// ./server does the same in the shell. As root, PostgreSQL runs as the "postgres" user, which
// refuses to run as root.
#include <string>

namespace starhop::server {

class LocalPostgres {
public:
    // A fresh, removable cluster in a new temporary folder.
    LocalPostgres();
    ~LocalPostgres();
    LocalPostgres(const LocalPostgres&) = delete;
    LocalPostgres& operator=(const LocalPostgres&) = delete;

    // A libpq connection string for the named database (created by createDatabase first).
    std::string conninfo(const std::string& database = "postgres") const;
    // Creates an empty database and returns its connection string.
    std::string createDatabase(const std::string& name);

private:
    void run(const std::string& command) const;
    std::string folder_;
    std::string bin_;
    int port_ = 0;
    bool started_ = false;
};

} // namespace starhop::server
