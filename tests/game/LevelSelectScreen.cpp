/*
 * Drives the level select scene for the tests: seeds the saved progress in the store, loads the
 * scene, clicks its buttons and reads back labels, warnings and logged sounds. Objects are looked
 * up by name through named(), and a missing object or component throws with its name, so a renamed
 * one fails the test clearly instead of dereferencing null. Progress reaches the scene only
 * through the store, under keys built from levelName().
 */
#include "LevelSelectScreen.hpp"

#include "game/menus/LevelGroups.hpp"
#include "game/menus/LevelSelectScript.hpp"
#include "platform/core/EventLog.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Button.hpp"
#include "platform/core/ui/Text.hpp"

#include <algorithm>
#include <stdexcept>

namespace starhop::levelselecttest {

namespace {
constexpr int kMostStarsPerLevel = 3;

GameObject& named(const World& world, const std::string& name) {
    GameObject* object = world.findByName(name);
    if (!object) throw std::logic_error("the level select has no object \"" + name + "\"");
    return *object;
}
} // namespace

std::string levelName(int level) {
    return (level < 10 ? "Level0" : "Level") + std::to_string(level);
}

LevelSelectScreen::LevelSelectScreen() {
    // clicksPlayed() counts entries of this log, so it is switched on before a scene is loaded.
    world().events().enabled = true;
}

void LevelSelectScreen::open() {
    play.loadAssetScene("LevelSelect");
    play.frame();
}

void LevelSelectScreen::press(const std::string& button) {
    Button* b = named(world(), button).getComponent<Button>();
    if (!b) throw std::logic_error("\"" + button + "\" is not a button");
    b->click();
}

std::string LevelSelectScreen::label(const std::string& objectName) {
    Text* text = named(play.world(), objectName).getComponent<Text>();
    if (!text) throw std::logic_error("\"" + objectName + "\" is not a label");
    return text->text;
}

bool LevelSelectScreen::warningShown(const std::string& warning, const std::string& flag) {
    Animator* animator = named(play.world(), warning).getComponent<Animator>();
    if (!animator) throw std::logic_error("\"" + warning + "\" has no animator");
    return animator->GetBool(flag);
}

int LevelSelectScreen::clicksPlayed() {
    const auto& events = play.world().events().events();
    // A sound logged without a clip name falls back to the default and is not counted.
    return int(std::count_if(events.begin(), events.end(), [](const LoggedEvent& e) {
        return e.type == "sound" && e.detail.value("clip", "") == "click";
    }));
}

LevelSelectScript& LevelSelectScreen::script() {
    LevelSelectScript* s = named(play.world(), "LevelSelect").getComponent<LevelSelectScript>();
    if (!s) throw std::logic_error("the level select lost its script");
    return *s;
}

void LevelSelectScreen::giveGroupStars(int group, int sum) {
    const int first = kLevelGroups[group].firstEntry;
    for (int k = first; k < first + kLevelsPerGroup; ++k) {
        // Fills levels from the front, three stars each: a sum of 40 gives thirteen levels 3, the
        // fourteenth 1 and the rest a stored 0.
        const int stars = std::min(sum, kMostStarsPerLevel);
        store().setInt(levelName(k + 1) + "StarsCount", stars);
        sum -= stars;
    }
    // Whatever is left after the last level did not fit, so the request is refused rather than
    // silently cut.
    if (sum > 0) throw std::logic_error("a group of twenty levels holds at most sixty stars");
}

} // namespace starhop::levelselecttest
