/*
 * Fills a default-constructed Settings from a JSON file in the assets folder. loadSettings reads
 * the text and parseSettings matches each key against kSettings, so a bad entry costs one stderr
 * line and leaves that member as it was. The leaderboard server can still be overridden afterwards
 * by an environment variable, through leaderboardServerAddress.
 */
#include "platform/services/Settings.hpp"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace starhop {
namespace {

constexpr const char* kSettingsFile = "settings.json";

// Ties a JSON key to the member it fills; a key without a row in kSettings is reported as unknown.
struct NamedSetting {
    const char* name;
    std::string Settings::*value;
};

constexpr NamedSetting kSettings[] = {{"leaderboardId", &Settings::leaderboardId},
                                      {"rateUsAddress", &Settings::rateUsAddress},
                                      {"moreGamesAddress", &Settings::moreGamesAddress},
                                      {"leaderboardServer", &Settings::leaderboardServer}};

const NamedSetting* findSetting(const std::string& name) {
    for (const NamedSetting& setting : kSettings)
        if (name == setting.name) return &setting;
    return nullptr;
}

} // namespace

Settings parseSettings(const std::string& text, const std::string& fileName) {
    Settings settings;
    // The false makes invalid text give a discarded value instead of an exception.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        std::cerr << fileName << ": " << (document.is_discarded() ? "not valid JSON" : "not a JSON object")
                  << "; using the built-in settings.\n";
        return settings;
    }
    for (const auto& [name, value] : document.items()) {
        const NamedSetting* setting = findSetting(name);
        if (!setting) {
            std::cerr << fileName << ": unknown setting \"" << name << "\" ignored.\n";
        } else if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            std::cerr << fileName << ": \"" << name << "\" must be a non-empty string; keeping \""
                      << settings.*setting->value << "\".\n";
        } else {
            settings.*setting->value = value.get<std::string>();
        }
    }
    return settings;
}

std::string leaderboardServerAddress(const Settings& settings) {
    const char* chosen = std::getenv("STARHOP_LEADERBOARD_SERVER");
    // A variable that is set but empty still wins over the file's address.
    return chosen ? std::string(chosen) : settings.leaderboardServer;
}

Settings loadSettings(const std::string& assetsFolder) {
    const std::string path = (std::filesystem::path(assetsFolder) / kSettingsFile).string();
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened is no error: the defaults are used and nothing is printed.
    if (!in) return Settings{};
    std::ostringstream text;
    text << in.rdbuf();
    return parseSettings(text.str(), path);
}

} // namespace starhop
