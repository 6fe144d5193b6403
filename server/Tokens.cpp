/*
 * Makes tokens from the kernel's random source and checks the form of those received; what
 * newToken returns always passes looksLikeToken.
 */
#include "server/Tokens.hpp"

#include <stdexcept>
#include <sys/random.h>

namespace starhop::server {

std::string newToken() {
    unsigned char bytes[32];
    std::size_t got = 0;
    // getrandom may give fewer bytes than asked for, so the loop fills the rest.
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n <= 0) throw std::runtime_error("no randomness for a token");
        got += std::size_t(n);
    }
    static const char kHex[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        // The high half comes first: 0x3f becomes "3f".
        token += kHex[b >> 4];
        token += kHex[b & 15];
    }
    return token;
}

bool looksLikeToken(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace starhop::server
