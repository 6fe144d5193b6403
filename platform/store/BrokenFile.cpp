/*
 * Renames a file to a time-stamped name beside it, so its bytes stay on the same disk and the old
 * path becomes free.
 */
#include "platform/store/BrokenFile.hpp"

#include <ctime>
#include <filesystem>

namespace starhop::store {
namespace {

std::string localTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

std::string unusedBrokenName(const std::string& path, const std::string& stamp) {
    const std::string base = path + ".broken-" + stamp;
    std::string candidate = base;
    std::error_code ignored;
    // A second file moved within the same second gets "-2". The search matters because a POSIX
    // rename silently replaces a file already at the target.
    for (int counter = 2; std::filesystem::exists(candidate, ignored); ++counter)
        candidate = base + "-" + std::to_string(counter);
    return candidate;
}

std::optional<std::string> moveAside(const std::string& path, std::error_code& error) {
    const std::string target = unusedBrokenName(path, localTimeStamp());
    std::filesystem::rename(path, target, error);
    if (error) return std::nullopt;
    return target;
}

} // namespace starhop::store
