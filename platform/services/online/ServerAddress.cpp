#include "platform/services/online/ServerAddress.hpp"

#include <cctype>

namespace starhop::online {
namespace {

constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;
constexpr int kLargestPort = 65535;

// 127.x.x.x by number only: "127.example.net" is somebody else's machine.
bool isLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (host.rfind("127.", 0) != 0) return false;
    for (char c : host)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return false;
    return true;
}

// Letters, digits, dots and dashes, or a bracketed IPv6 address: nothing that could end the host.
bool isHostName(const std::string& host) {
    if (host.empty()) return false;
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return false;
        for (std::size_t i = 1; i + 1 < host.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(host[i])) && host[i] != ':') return false;
        return true;
    }
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    return true;
}

std::optional<int> readPort(const std::string& text) {
    // Five digits are enough for 65535, and the cap keeps the sum below from overflowing an int.
    if (text.empty() || text.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > kLargestPort) return std::nullopt;
    return port;
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::string ServerAddress::text() const {
    return scheme + "://" + host + ":" + std::to_string(port);
}

std::optional<ServerAddress> readServerAddress(const std::string& address, std::string& why) {
    const std::size_t schemeEnd = address.find("://");
    ServerAddress server;
    server.scheme = schemeEnd == std::string::npos ? "" : lowerCase(address.substr(0, schemeEnd));
    if (server.scheme != "http" && server.scheme != "https") {
        why = "it must start with https:// (or http:// on this machine)";
        return std::nullopt;
    }
    // A missing "://" left the scheme empty and was refused above, so schemeEnd is a real position
    // here.
    std::string rest = address.substr(schemeEnd + 3);
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    const std::size_t portStart = rest.rfind(':');
    // A colon with a bracket after it belongs to an IPv6 address: "[::1]" has no port, while
    // "[::1]:8080" splits at its last colon.
    const bool hasPort = portStart != std::string::npos && rest.find(']', portStart) == std::string::npos;
    server.host = lowerCase(hasPort ? rest.substr(0, portStart) : rest);
    // This also refuses paths and user info, because '/' and '@' are not host characters.
    if (!isHostName(server.host)) {
        why = "it names no host, or more than a host and a port";
        return std::nullopt;
    }
    const std::optional<int> port =
        hasPort ? readPort(rest.substr(portStart + 1)) : (server.scheme == "https" ? kHttpsPort : kHttpPort);
    if (!port) {
        why = "its port is not a number from 1 to 65535";
        return std::nullopt;
    }
    server.port = *port;
    if (server.scheme == "http" && !isLoopback(server.host)) {
        why = "plain http would send the player's token across the network in the clear; use https";
        return std::nullopt;
    }
    return server;
}

} // namespace starhop::online
