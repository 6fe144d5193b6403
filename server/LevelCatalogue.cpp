/*
 * Reads every matching level file once, in the constructor, and answers later lookups from the map
 * built then. A level that cannot be used stops construction with an exception, so a finished
 * catalogue holds star times for each of its levels.
 */
#include "server/LevelCatalogue.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

namespace starhop::server {

namespace {
// Used with regex_match, so the whole name must fit: Level07 does, Level7 and Level07b do not.
const std::regex kLevelName(R"(Level\d\d)");

// The level controller's star times, wherever in the scene's objects it sits.
std::optional<LevelEntry> starTimes(const nlohmann::json& objects) {
    if (!objects.is_array()) return std::nullopt;
    for (const auto& object : objects) {
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            const auto times = component.find("tempos_estrelas");
            // A component whose times are not exactly two numbers is passed over and the search
            // goes on.
            if (component.value("type", "") == "GameManager" && times != component.end() && times->is_array() &&
                times->size() == 2 && (*times)[0].is_number() && (*times)[1].is_number())
                return LevelEntry{(*times)[0].get<double>(), (*times)[1].get<double>()};
        }
        // Children are searched depth first, and the first match wins. An object without children
        // passes an empty array, which ends the recursion.
        if (auto found = starTimes(object.value("children", nlohmann::json::array()))) return found;
    }
    return std::nullopt;
}
} // namespace

LevelCatalogue::LevelCatalogue(const std::string& assetsDir) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assetsDir) / "scenes")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || !std::regex_match(name, kLevelName)) continue;
        std::ifstream file(entry.path());
        auto times = starTimes(nlohmann::json::parse(file).value("objects", nlohmann::json::array()));
        if (!times) throw std::runtime_error(entry.path().string() + ": no star times (tempos_estrelas)");
        levels_[name] = *times;
    }
    if (levels_.empty()) throw std::runtime_error(assetsDir + ": no levels in scenes/");
}

std::optional<LevelEntry> LevelCatalogue::find(const std::string& level) const {
    auto it = levels_.find(level);
    if (it == levels_.end()) return std::nullopt;
    return it->second;
}

} // namespace starhop::server
