#pragma once
// The online leaderboard's HTTP API, one blocking call at a time, for the services' worker thread:
//   POST /v1/players {"device_name"}                   registers the device, gives its token
//   POST /v1/scores  {"level", "time", "run", "seed"}  with "Authorization: Bearer TOKEN"
//   GET  /v1/stars?per_page=N                          the board of star totals, best first
#include "platform/services/GameServices.hpp"
#include "platform/services/ScoreQueue.hpp"
#include "platform/services/online/PlayerToken.hpp"
#include "platform/services/online/ServerAddress.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Client;
class Result;
} // namespace httplib

namespace starhop::online {

// How a request ended, as far as the game must act on it.
enum class Outcome {
    Done,     // the server answered 2xx
    Refused,  // the server will never take this request (a 4xx of its own): drop it
    Unknown,  // the server does not know the token (401): sign in again
    TryLater, // not reached, a timeout, too many requests (429) or the server's own failure (5xx)
};

struct Answer {
    Outcome outcome = Outcome::TryLater;
    std::string why; // for everything but Done: what went wrong, fit for a log line (never the token)
};

struct Registration {
    Answer answer;
    PlayerToken token; // when Done
};

struct Totals {
    Answer answer;
    std::vector<LeaderboardEntry> entries; // when Done, best first
};

class LeaderboardClient {
public:
    explicit LeaderboardClient(ServerAddress server);
    ~LeaderboardClient();

    // Registers under this name, or with a few digits after it when another device has it.
    Registration registerDevice(const std::string& name);
    Answer submit(const std::string& token, const PendingScore& score);
    Totals totals(int count);
    // From any thread: ends the request under way at once (it ends TryLater) and every later one.
    void stop();

private:
    std::unique_ptr<httplib::Client> connect();
    // Runs one request on a client that stop() can reach while it waits.
    httplib::Result watched(httplib::Client& client,
                            const std::function<httplib::Result(httplib::Client&)>& request);

    ServerAddress server_;
    std::mutex mutex_; // guards the two below, which stop() reaches from the game thread
    httplib::Client* current_ = nullptr;
    bool stopped_ = false;
};

} // namespace starhop::online
