#pragma once
// The game's level select scene, played headless for one test: the saved progress is set up first,
// then the screen opens (its start-up runs in the first frame), and its buttons are pressed the way
// a finger does.
#include "GamePlay.hpp"

#include <string>

namespace starhop {
class LevelSelectScript;
}

namespace starhop::levelselecttest {

constexpr const char* kStarsWarning = "StarsWarning";
constexpr const char* kStarsFlag = "StarsWarningBool";
constexpr const char* kCompleteWarning = "LevelCompleteWarning";
constexpr const char* kCompleteFlag = "CompleteLevelBool";

class LevelSelectScreen {
public:
    LevelSelectScreen();

    Store& store() { return play.store(); }
    World& world() { return play.world(); }
    // Loads the scene and runs its first frame, so its start-up has run.
    void open();
    // Clicks the named button (an entry is named after the scene it shows, "EntryLevel05").
    void press(const std::string& button);
    void waitSeconds(double seconds) { play.frames(gametest::GamePlay::framesIn(seconds)); }

    std::string label(const std::string& objectName);
    bool warningShown(const std::string& warning, const std::string& flag);
    // Button clicks heard since the screen opened.
    int clicksPlayed();
    LevelSelectScript& script();

    // Gives the levels of one group (0, 1 or 2) star counts that add up to sum.
    void giveGroupStars(int group, int sum);
    // Records one entry into the level whose attempt count key is given.
    void enterLevel(const std::string& attemptKey) { store().setInt(attemptKey, 1); }

    gametest::GamePlay play;
};

// "Level05" for level 5.
std::string levelName(int level);

} // namespace starhop::levelselecttest
