#pragma once
// The one place the game reads its asset files through (the browser build maps it elsewhere).
#include <optional>
#include <string>
#include <vector>

namespace starhop::files {

std::optional<std::string> readText(const std::string& path);
bool exists(const std::string& path);
// File names (without folder) in a folder that end with the given extension, sorted.
std::vector<std::string> list(const std::string& folder, const std::string& extension);

} // namespace starhop::files
