#pragma once
// Where the online leaderboard is. The player's token goes with every score, so it travels only over
// https, or over plain http to this very machine (a server started beside the game), never in the
// clear across a network.
#include <optional>
#include <string>

namespace starhop::online {

struct ServerAddress {
    std::string scheme; // "http" or "https"
    std::string host;
    int port = 0;
    // "scheme://host:port", as the HTTP client takes it.
    std::string text() const;
};

// "https://host[:port][/]" or "http://loopback[:port][/]" (localhost, 127.x.x.x, [::1]); nothing,
// with the reason in why, for anything else (another scheme, a path, user info, a bad port).
std::optional<ServerAddress> readServerAddress(const std::string& address, std::string& why);

} // namespace starhop::online
