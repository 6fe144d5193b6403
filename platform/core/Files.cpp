/*
 * Reads whole files and looks into folders with the standard library; a missing file or folder
 * gives nullopt, false or an empty list.
 */
#include "platform/core/Files.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace starhop::files {

std::optional<std::string> readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::vector<std::string> list(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code ec;
    // extension() keeps the dot, so callers pass ".json", not "json".
    for (auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting gives the same list on each run.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace starhop::files
