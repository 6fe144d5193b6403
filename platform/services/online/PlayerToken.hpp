#pragma once
// The player's identity on the online leaderboard: the name the device registered and the token the
// server gave for it. The token is a password: it lives in a file of its own beside the progress
// file that only the user can read (mode 0600), is never written to a log, and is never shown.
#include <optional>
#include <string>

namespace starhop::online {

struct PlayerToken {
    std::string server; // the address it was registered at; another server does not know it
    std::string deviceName;
    std::string token;
};

// The token file beside a progress file.
std::string tokenPathFor(const std::string& progressPath);

// Nothing when there is no file. A file that is not one the game wrote is ignored with one stderr
// line (the next sign-in registers again); one that others may read is made private first, with
// one stderr line.
std::optional<PlayerToken> readPlayerToken(const std::string& path);
// Writes the whole file or nothing: beside its place, mode 0600 from its creation, then moved there.
bool writePlayerToken(const std::string& path, const PlayerToken& token, std::string& why);
// Removes the file of a token the server no longer takes.
void forgetPlayerToken(const std::string& path);

} // namespace starhop::online
