#include "platform/store/StorePath.hpp"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace starhop {
namespace {

// Unset and empty mean the same, as the XDG base directory rules say; so does a relative XDG path,
// which those rules tell programs to ignore.
std::optional<std::filesystem::path> folderFromEnvironment(const char* name, bool mustBeAbsolute) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path folder(value);
    if (mustBeAbsolute && !folder.is_absolute()) return std::nullopt;
    return folder;
}

} // namespace

std::string defaultStorePath() {
    if (auto dataHome = folderFromEnvironment("XDG_DATA_HOME", true))
        return (*dataHome / "starhop" / "progress.db").string();
    if (auto home = folderFromEnvironment("HOME", false))
        return (*home / ".local" / "share" / "starhop" / "progress.db").string();
    return "./starhop-progress.db";
}

} // namespace starhop
