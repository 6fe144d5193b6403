/*
 * Each call drops the player's times that are a minute old, then counts the rest; refusals are not
 * recorded, so retrying does not lengthen the wait.
 */
#include "server/RateLimiter.hpp"

namespace starhop::server {

bool RateLimiter::allow(long player, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    auto& times = recent_[player];
    while (!times.empty() && now - times.front() >= std::chrono::minutes(1)) times.pop_front();
    if (int(times.size()) >= perMinute_) return false;
    times.push_back(now);
    return true;
}

} // namespace starhop::server
