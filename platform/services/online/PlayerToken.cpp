/*
 * Keeps the sign-in on disk as one small JSON object that only its owner may read. A write goes to
 * a ".part" file beside the real one, is synced, and is then renamed over it, so a reader finds
 * the old sign-in or the new one, not half of either. Reading treats whatever it does not expect
 * as no sign-in, with a line on stderr unless the file is simply missing. The part's name is
 * fixed, so two writes for one path must not run at the same time.
 */
#include "platform/services/online/PlayerToken.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace starhop::online {
namespace {

using nlohmann::json;

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
// A few hundred bytes when the game writes it.
constexpr std::size_t kLargestTokenFile = 4096;
constexpr const char* kLogPrefix = "Game services: ";

// The server's tokens are 64 lower-case hex digits; anything else did not come from it.
bool looksLikeToken(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::optional<std::string> readSmallFile(int fd) {
    std::string text;
    char buffer[1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return text;
        text.append(buffer, std::size_t(got));
        // Checked after each piece, so a file of 4096 bytes passes, one of 4097 does not, and no
        // more than 5120 bytes are ever held.
        if (text.size() > kLargestTokenFile) return std::nullopt;
    }
}

bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        // write() may take only part of the text, so the loop goes on from where it stopped; a
        // return of 0 counts as failure, or the loop might never end.
        if (written <= 0) return false;
        data += written;
        left -= std::size_t(written);
    }
    return true;
}

} // namespace

std::string tokenPathFor(const std::string& progressPath) {
    return progressPath + ".token";
}

std::optional<PlayerToken> readPlayerToken(const std::string& path) {
    // A symbolic link in the file's place is not followed: the open fails and is reported like any
    // other error.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno != ENOENT)
            std::cerr << kLogPrefix << "cannot read " << path << " (" << std::strerror(errno) << ").\n";
        return std::nullopt;
    }
    // Zeroed, so that if fstat() fails the mode is not that of a regular file and nothing is read.
    struct stat info {};
    // Any bit for group or others counts: 0644 is brought down to 0600, while 0600 passes
    // untouched.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & (S_IRWXG | S_IRWXO))) {
        std::cerr << kLogPrefix << path << " could be read by other users; it is now the user's own.\n";
        ::fchmod(fd, kOwnerOnly);
    }
    const std::optional<std::string> text = S_ISREG(info.st_mode) ? readSmallFile(fd) : std::nullopt;
    ::close(fd);
    const json document = text ? json::parse(*text, nullptr, false) : json();
    PlayerToken token;
    // An unread file has become a null document and fails here too. The types are checked before
    // the conversions, which would throw.
    if (document.is_object() && document.value("server", json()).is_string() &&
        document.value("device_name", json()).is_string() && document.value("token", json()).is_string()) {
        token = {document["server"], document["device_name"], document["token"]};
        if (looksLikeToken(token.token) && !token.deviceName.empty()) return token;
    }
    std::cerr << kLogPrefix << path
              << " is not a sign-in the game wrote; the next sign-in registers again.\n";
    return std::nullopt;
}

bool writePlayerToken(const std::string& path, const PlayerToken& token, std::string& why) {
    const std::string part = path + ".part";
    ::unlink(part.c_str()); // a part left by a kill; O_EXCL below must make the file afresh
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const std::string text =
        json{{"server", token.server}, {"device_name", token.deviceName}, {"token", token.token}}.dump(
            -1, ' ', false, json::error_handler_t::replace) +
        "\n";
    // The mode is set again because the umask applies when the file is created. The sync comes
    // before the rename, or a power cut could leave the real name on an empty file.
    const bool written = ::fchmod(fd, kOwnerOnly) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    // errno is read at once, as close() and unlink() may change it.
    if (!written) why = std::strerror(errno);
    ::close(fd);
    if (written && ::rename(part.c_str(), path.c_str()) == 0) return true;
    if (written) why = std::strerror(errno);
    ::unlink(part.c_str());
    return false;
}

// The result is not looked at: a file that is already gone is what the caller wanted.
void forgetPlayerToken(const std::string& path) {
    ::unlink(path.c_str());
}

} // namespace starhop::online
