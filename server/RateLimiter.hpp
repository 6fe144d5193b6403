#pragma once
// At most N score submissions per player per minute, in this server process: a flood from one
// token is refused before any replay is started. Behind a load balancer each process keeps its
// own count, so a player's limit is N per process (the balancer's own limits sit in front).
#include <chrono>
#include <deque>
#include <map>
#include <mutex>

namespace starhop::server {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;
    explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}
    // True, and counted, when the player may submit now.
    bool allow(long player, Clock::time_point now = Clock::now());

private:
    int perMinute_;
    std::mutex mutex_;
    std::map<long, std::deque<Clock::time_point>> recent_;
};

} // namespace starhop::server
