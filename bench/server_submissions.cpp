// Many players submitting at once to the online leaderboard on this machine: a PostgreSQL of its
// own, the server in this process on loopback, and CLIENTS threads each sending PER_CLIENT
// submissions of Level01's recorded run. Every submission is replayed by the engine before it counts.
// Prints the verified submissions per second and the latency percentiles.
//   build/server_submissions [CLIENTS=16] [PER_CLIENT=8] [SERVER_THREADS=8]
#include "server/LeaderboardService.hpp"
#include "server/LevelCatalogue.hpp"
#include "server/LocalPostgres.hpp"
#include "server/Migrations.hpp"
#include "server/RunVerifier.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <httplib.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

using namespace starhop::server;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    // Text that is not a number becomes 0 in atoi and then 1 here. At least one client and one
    // submission also mean that the latencies are not empty when the percentiles are read.
    const int clients = argc > 1 ? std::max(1, std::atoi(argv[1])) : 16;
    const int perClient = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
    const int serverThreads = argc > 3 ? std::max(1, std::atoi(argv[3])) : 8;
    const std::string assets = STARHOP_BENCH_ASSETS;
    ::setenv("STARHOP_ASSETS", assets.c_str(), 1);

    LocalPostgres postgres;
    const std::string database = postgres.createDatabase("bench");
    {
        pqxx::connection connection(database);
        migrate(connection, readMigrations(STARHOP_BENCH_MIGRATIONS));
    }
    const LevelCatalogue levels(assets);
    const RunVerifier verifier(STARHOP_BENCH_BINARY, assets, levels);
    ServiceSettings settings;
    settings.database = database;
    // Far above the 128 submissions of a default run, so that a per-minute limit does not decide
    // the result.
    settings.submissionsPerMinute = 1000000;
    LeaderboardService service(settings, verifier);
    httplib::Server http;
    // The server takes ownership of the pool returned here and deletes it once it stops listening.
    http.new_task_queue = [serverThreads] { return new httplib::ThreadPool(std::size_t(serverThreads)); };
    service.install(http);
    // The system picks a free port. Binding before the thread starts means the number is known to
    // the clients below.
    const int port = http.bind_to_any_port("127.0.0.1");
    // Connections are accepted on this thread; the loop below holds back the first request until
    // that has begun.
    std::thread serving([&] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::ifstream runFile(assets + "/runs/Level01.txt");
    std::stringstream run;
    // The game's recordings carry their length, as a client's submission would: 12 s, past the goal.
    run << "frames 720\n" << runFile.rdbuf();
    // One player and token per client thread. The list is complete before the threads start, so
    // they read it without a lock.
    std::vector<std::string> tokens;
    for (int c = 0; c < clients; ++c) {
        httplib::Client client("127.0.0.1", port);
        auto reply = client.Post("/v1/players", nlohmann::json{{"device_name", "bench-" + std::to_string(c)}}.dump(), "application/json");
        tokens.push_back(nlohmann::json::parse(reply->body)["token"]);
    }
    // The claimed time is what the engine gives the run; the first reply says it.
    double claimed = 0.0;
    {
        // Claims 0 seconds on purpose: the refusal names the real time, which sscanf reads out of
        // the error text. If that wording changes, claimed stays 0.
        httplib::Client client("127.0.0.1", port);
        httplib::Headers auth{{"Authorization", "Bearer " + tokens[0]}};
        auto probe = client.Post("/v1/scores", auth, nlohmann::json{{"level", "Level01"}, {"time", 0.0}, {"run", run.str()}, {"seed", 1}}.dump(), "application/json");
        const std::string why = nlohmann::json::parse(probe->body)["error"];
        std::sscanf(why.c_str(), "the record reaches the goal at %lf", &claimed);
    }
    // Built once and shared read-only, so that composing the JSON is not part of a measured
    // latency.
    const std::string body = nlohmann::json{{"level", "Level01"}, {"time", claimed}, {"run", run.str()}, {"seed", 1}}.dump();

    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<int> verified{0}, failed{0};
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        // c is copied because the loop goes on changing it; what is captured by reference outlives
        // the threads, which are joined below.
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(60, 0);
            httplib::Headers auth{{"Authorization", "Bearer " + tokens[std::size_t(c)]}};
            for (int i = 0; i < perClient; ++i) {
                const auto sent = Clock::now();
                auto reply = client.Post("/v1/scores", auth, body, "application/json");
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
                (reply && reply->status == 201 ? verified : failed)++;
                // Taken after the latency is computed, so waiting for other threads here does not
                // lengthen it.
                std::lock_guard lock(mutex);
                latencies.push_back(ms);
            }
        });
    }
    for (auto& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Stopping comes first because it makes listen_after_bind return; without it the join would
    // not end.
    http.stop();
    serving.join();

    std::sort(latencies.begin(), latencies.end());
    // Needs the sorted list. With 128 latencies p50 is index 64 and p99 is index 126 (126.72 cut
    // down); the min keeps p = 1 on the last one.
    auto percentile = [&](double p) { return latencies[std::min(latencies.size() - 1, std::size_t(p * double(latencies.size())))]; };
    std::printf("%d clients x %d submissions, %d server threads: %d verified, %d refused in %.2f s\n", clients, perClient,
                serverThreads, verified.load(), failed.load(), seconds);
    std::printf("verified submissions per second: %.1f\n", double(verified.load()) / seconds);
    std::printf("latency ms: p50 %.1f  p90 %.1f  p99 %.1f  max %.1f\n", percentile(0.5), percentile(0.9), percentile(0.99),
                latencies.back());
    return failed.load() == 0 ? 0 : 1;
}
