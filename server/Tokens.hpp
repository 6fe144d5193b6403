#pragma once
// A player's token: 32 random bytes from the system, written as 64 hex digits. The server keeps
// only its SHA-256 (computed by PostgreSQL), so a copy of the database signs nobody in.
#include <string>

namespace starhop::server {

std::string newToken();
// A well-formed token: 64 lower-case hex digits (anything else is refused before any lookup).
bool looksLikeToken(const std::string& text);

} // namespace starhop::server
