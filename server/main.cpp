// starhop-server: the online leaderboard. Every score comes with the input record of its run, and
// the server replays it with the game's own engine before it counts.
//   starhop-server --database CONNINFO [--host 127.0.0.1] [--port 8787] [--threads 8]
//                  [--submissions-per-minute 20] [--engine PATH] [--assets DIR] [--migrations DIR]
#include "server/LeaderboardService.hpp"
#include "server/LevelCatalogue.hpp"
#include "server/Migrations.hpp"
#include "server/RunVerifier.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <httplib.h>
#include <string>

using namespace starhop::server;

namespace {
// A signal handler receives only the signal number, so stopServer finds the server through this
// pointer.
httplib::Server* running = nullptr;

void stopServer(int) {
    if (running) running->stop();
}

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8787;
    int threads = 8;
    std::string engine = STARHOP_SERVER_ENGINE;
    std::string assets = STARHOP_SERVER_ASSETS;
    std::string migrations = STARHOP_SERVER_MIGRATIONS;
    ServiceSettings service;
};

// Reads a decimal number from lowest to highest and leaves out unchanged on failure. The end
// pointer must reach the terminator, so "80x" is refused; empty text needs its own test, because
// there the end is reached with no digit read. A number too large for long comes back as LONG_MAX
// or LONG_MIN, outside the ranges used here.
bool wholeNumber(const char* text, int lowest, int highest, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!*text || *end || value < lowest || value > highest) return false;
    out = int(value);
    return true;
}

bool parse(int argc, char** argv, ServerOptions& o) {
    // Read before the arguments, so that --database overrides the environment.
    if (const char* db = std::getenv("STARHOP_DATABASE")) o.service.database = db;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options come in name and value pairs. A name in last place has no value, so a lone
        // "--port" leads to the usage text.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) return false;
        ++i;
        if (arg == "--host") o.host = value;
        else if (arg == "--port") { if (!wholeNumber(value, 0, 65535, o.port)) return false; }
        else if (arg == "--threads") { if (!wholeNumber(value, 1, 256, o.threads)) return false; }
        else if (arg == "--submissions-per-minute") { if (!wholeNumber(value, 1, 100000, o.service.submissionsPerMinute)) return false; }
        else if (arg == "--database") o.service.database = value;
        else if (arg == "--engine") o.engine = value;
        else if (arg == "--assets") o.assets = value;
        else if (arg == "--migrations") o.migrations = value;
        else return false;
    }
    return !o.service.database.empty();
}
} // namespace

int main(int argc, char** argv) {
    ServerOptions options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: starhop-server --database CONNINFO (or STARHOP_DATABASE) [--host H] [--port P] "
                             "[--threads N] [--submissions-per-minute N] [--engine PATH] [--assets DIR] [--migrations DIR]\n");
        return 2;
    }
    // The schema is settled before anything listens, and this connection closes with the block.
    // UnknownSchema is caught ahead of std::exception, its base, which would otherwise take it and
    // report the wrong message.
    try {
        pqxx::connection connection(options.service.database);
        const int applied = migrate(connection, readMigrations(options.migrations));
        if (applied > 0) std::fprintf(stderr, "starhop-server: applied %d migration(s)\n", applied);
    } catch (const UnknownSchema& e) {
        std::fprintf(stderr, "starhop-server: refusing to start: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "starhop-server: cannot prepare the database: %s\n", e.what());
        return 1;
    }
    // The engine's replays read the same level files as the catalogue.
    ::setenv("STARHOP_ASSETS", options.assets.c_str(), 1);
    try {
        // The order of these objects matters: the verifier refers to levels, and locals are
        // destroyed in reverse, so the catalogue goes after it.
        const LevelCatalogue levels(options.assets);
        const RunVerifier verifier(options.engine, options.assets, levels);
        LeaderboardService service(options.service, verifier);
        httplib::Server server;
        const int threads = options.threads;
        // The server calls this when it starts to listen and owns the pool it returns. The number
        // is captured by value.
        server.new_task_queue = [threads] { return new httplib::ThreadPool(std::size_t(threads)); };
        service.install(server);
        // Set before the handlers are installed, so an early signal already finds the server.
        running = &server;
        std::signal(SIGTERM, stopServer);
        std::signal(SIGINT, stopServer);
        // Port 0 lets the system pick a free port, and bind_to_any_port returns the one chosen; -1
        // stands for failure in both cases. Binding apart from listening lets the line below name
        // the real port before the blocking call.
        const int port = options.port == 0 ? server.bind_to_any_port(options.host) : (server.bind_to_port(options.host, options.port) ? options.port : -1);
        if (port < 0) {
            std::fprintf(stderr, "starhop-server: cannot listen on %s:%d\n", options.host.c_str(), options.port);
            return 1;
        }
        std::printf("starhop-server: %zu levels, listening on http://%s:%d/\n", levels.size(), options.host.c_str(), port);
        // Output to a pipe or file is buffered in blocks, so without the flush a program waiting
        // for this line would not see it while the server runs.
        std::fflush(stdout);
        // Blocks until stopServer ends it, after which main returns 0.
        server.listen_after_bind();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "starhop-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
