#pragma once
// The levels the server takes scores for: the game's regular levels that ship in its assets folder,
// each with its star times, read from the same level files the game plays.
#include <map>
#include <optional>
#include <string>

namespace starhop::server {

struct LevelEntry {
    double threeStars = 0.0; // a time under this earns three stars
    double twoStars = 0.0;   // under this, two; any finish, one
    int starsFor(double seconds) const { return seconds < threeStars ? 3 : seconds < twoStars ? 2 : 1; }
};

class LevelCatalogue {
public:
    // Reads assetsDir/scenes/LevelNN.json; a level file without star times is an error.
    explicit LevelCatalogue(const std::string& assetsDir);
    // The level named so ("Level01".."Level60"), when it ships.
    std::optional<LevelEntry> find(const std::string& level) const;
    std::size_t size() const { return levels_.size(); }

private:
    std::map<std::string, LevelEntry> levels_;
};

} // namespace starhop::server
