#pragma once
// The online leaderboard's HTTP API over PostgreSQL:
//   POST /v1/players          {"device_name"}                   -> 201 {"player", "device_name", "token"}
//   POST /v1/players/token    (token)                           -> 200 {"token"}, the old one stops working
//   POST /v1/scores           (token) {"level", "time", "run", "seed"} -> 201 {"time", "stars", "best"}
//   GET  /v1/levels/NAME/scores?page=P&per_page=N              -> 200 {"level", "page", "scores": [...]}
//   GET  /v1/stars?page=P&per_page=N                           -> 200 {"page", "players": [...]}
//   GET  /v1/health                                            -> 200 {"ok": true}
// The token goes in "Authorization: Bearer TOKEN". Errors are {"error": "..."} with the status that
// says what was wrong. Every SQL statement takes its values as parameters.
#include "server/RateLimiter.hpp"
#include "server/RunVerifier.hpp"

#include <httplib.h>
#include <pqxx/pqxx>
#include <string>

namespace starhop::server {

struct ServiceSettings {
    std::string database;            // libpq connection string
    int submissionsPerMinute = 20;   // per player, per server process
    std::size_t largestBody = 262144; // a record of a long level is a few kilobytes
    int largestPage = 100;
};

class LeaderboardService {
public:
    LeaderboardService(ServiceSettings settings, const RunVerifier& verifier);
    void install(httplib::Server& server);

private:
    pqxx::connection& connection();
    void registerPlayer(const httplib::Request& request, httplib::Response& response);
    void renewToken(const httplib::Request& request, httplib::Response& response);
    void submitScore(const httplib::Request& request, httplib::Response& response);
    void levelBoard(const httplib::Request& request, httplib::Response& response);
    void starBoard(const httplib::Request& request, httplib::Response& response);

    ServiceSettings settings_;
    const RunVerifier& verifier_;
    RateLimiter limiter_;
};

} // namespace starhop::server
