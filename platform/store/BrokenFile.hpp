#pragma once
// Moving an unreadable progress file out of the way without ever deleting it: the player (or we, from a
// bug report) may still recover something from it.
#include <optional>
#include <string>
#include <system_error>

namespace starhop::store {

// "<path>.broken-<stamp>", or with "-2", "-3", ... added when that name is already taken.
std::string unusedBrokenName(const std::string& path, const std::string& stamp);

// Renames path to "<path>.broken-<YYYYmmdd-HHMMSS>" and returns the new name; nullopt with error set if
// it could not. Journals need no moving: SQLite has already played back or discarded any journal while
// finding the file unreadable, and it discards a leftover one beside an empty new file.
std::optional<std::string> moveAside(const std::string& path, std::error_code& error);

} // namespace starhop::store
