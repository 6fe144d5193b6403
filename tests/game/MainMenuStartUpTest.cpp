// The main menu's start-up: the first run creates the star total, the 63 star records and the effects
// volume; later runs read what is stored without changing it; the star label follows the total.
#include "MainMenuPlay.hpp"

#include "game/menus/MainMenuScript.hpp"
#include "game/menus/SliderSoundEffectScript.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace starhop::gametest {
namespace {

// The menu's star record keys, level by level: the 60 levels, then the three boss levels.
std::vector<std::string> starRecordKeys() {
    std::vector<std::string> keys;
    char name[32];
    // The order matters, because a key's position is its index in the menu's list: level 1 gives
    // Level01Stars at 0 and level 60 gives Level60Stars at 59.
    for (int level = 1; level <= 60; ++level) {
        std::snprintf(name, sizeof name, "Level%02dStars", level);
        keys.push_back(name);
    }
    // The bosses take the places after the levels, 60 to 62, which makes 63 keys.
    for (int boss = 1; boss <= 3; ++boss) {
        std::snprintf(name, sizeof name, "BossScene%02dStars", boss);
        keys.push_back(name);
    }
    return keys;
}

// Each test gets a new menu, but the script values it checks are static and lie outside the
// fixture, so the tests open the menu before they read or change them.
class MainMenuStartUp : public testing::Test {
protected:
    MainMenuPlay menu;
};

TEST_F(MainMenuStartUp, FirstRunCreatesTheTotalEveryStarRecordAndTheEffectsVolume) {
    menu.openMenu();

    EXPECT_EQ(menu.store().getInt("StarsTextMenu"), 0);
    for (const std::string& key : starRecordKeys()) {
        SCOPED_TRACE(key);
        // Checked before the value, so that a missing key fails here and is not confused with a
        // stored -1.
        ASSERT_TRUE(menu.store().hasKey(key));
        EXPECT_EQ(menu.store().getInt(key), -1);
    }
    EXPECT_EQ(menu.store().getFloat("SlideSoundEffect"), 1.0f);

    EXPECT_EQ(MainMenuScript::starsValue, 0);
    EXPECT_EQ(MainMenuScript::levelStars, std::vector<int>(63, -1));
    EXPECT_EQ(SliderSoundEffectScript::volumeSoundEffect, 1.0f);
    EXPECT_EQ(menu.starLabel(), "0");
}

TEST_F(MainMenuStartUp, StoredValuesAreReadAndLeftAsTheyWere) {
    struct Record {
        const char* key;
        int index;
        int stars;
    };
    // Each index is the key's place in the menu's list: Level20Stars is at 19 and BossScene03Stars
    // at 60 + 2 = 62. The record of 0 shows that a stored zero is kept apart from the -1 of a
    // level without a record.
    const Record records[] = {{"Level01Stars", 0, 2}, {"Level02Stars", 1, 0}, {"Level20Stars", 19, 1},
                              {"Level60Stars", 59, 2}, {"BossScene03Stars", 62, 2}};
    menu.store().setInt("StarsTextMenu", 17);
    menu.store().setFloat("SlideSoundEffect", 0.4f);
    for (const Record& r : records) menu.store().setInt(r.key, r.stars);

    menu.openMenu();

    EXPECT_EQ(MainMenuScript::starsValue, 17);
    EXPECT_EQ(menu.store().getInt("StarsTextMenu"), 17);
    EXPECT_EQ(menu.starLabel(), "17");
    EXPECT_EQ(SliderSoundEffectScript::volumeSoundEffect, 0.4f);
    EXPECT_EQ(menu.store().getFloat("SlideSoundEffect"), 0.4f);
    // Records not set above must come out as -1, so only the five listed places are replaced
    // before the whole list is compared.
    std::vector<int> expected(63, -1);
    for (const Record& r : records) {
        SCOPED_TRACE(r.key);
        expected[std::size_t(r.index)] = r.stars;
        EXPECT_EQ(menu.store().getInt(r.key), r.stars);
    }
    EXPECT_EQ(MainMenuScript::levelStars, expected);
}

TEST_F(MainMenuStartUp, EveryOpeningReloadsWhatTheLevelsStored) {
    menu.openMenu();
    // A level completed meanwhile with two stars wrote its record and the total.
    menu.store().setInt("Level03Stars", 1);
    menu.store().setInt("StarsTextMenu", 2);
    // The first opening already filled this static list. Emptying it means that the 63 entries
    // found below must come from the second opening.
    MainMenuScript::levelStars = {};

    menu.openMenu();

    EXPECT_EQ(menu.starLabel(), "2");
    EXPECT_EQ(MainMenuScript::levelStars.size(), 63u);
    EXPECT_EQ(MainMenuScript::levelStars[2], 1);
}

TEST_F(MainMenuStartUp, TheStarLabelShowsTheTotalEveryFrame) {
    menu.openMenu();
    // The total is set in the script and not in the store, so the label has to follow the static
    // value within one frame. The three totals have one, two and three digits.
    for (int total : {3, 42, 180}) {
        MainMenuScript::starsValue = total;
        menu.frame();
        EXPECT_EQ(menu.starLabel(), std::to_string(total));
    }
}

TEST_F(MainMenuStartUp, TheClickPlaysAtTheEffectsVolumeOfTheOpeningEvenAfterItChanges) {
    menu.store().setFloat("SlideSoundEffect", 0.25f);
    menu.openMenu();
    // Set after the opening and before the click: a click that read the current value would be
    // logged at 0.9 and not 0.25.
    SliderSoundEffectScript::volumeSoundEffect = 0.9f;

    menu.click("PlayButton");

    // Exactly one play is required first, so the volume below belongs to this click.
    EXPECT_EQ(menu.soundsPlayed("click"), 1);
    EXPECT_EQ(menu.lastVolumeOf("click"), 0.25f);
}

// Each level's controller names the star record key that the menu reads at its index.
TEST(MainMenuStarKeys, PairWithTheStarRecordOfEveryShippedLevel) {
    // Reads the shipped scene file directly, without running the menu. Objects that have no
    // components count as having an empty list.
    const auto menuScene = nlohmann::json::parse(std::ifstream(std::string(STARHOP_ASSETS_DIR) + "/scenes/MainMenu.json"));
    std::vector<std::string> chaveStars;
    for (const auto& object : menuScene["objects"])
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component["type"] == "MainMenuScript") chaveStars = component["chaveStars"].get<std::vector<std::string>>();
    // Stops the test on a mismatch. Passing also proves that the list has 63 entries, which the
    // lookup by index further down relies on.
    ASSERT_EQ(chaveStars, starRecordKeys());

    int levelsChecked = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(STARHOP_ASSETS_DIR) + "/scenes")) {
        const auto scene = nlohmann::json::parse(std::ifstream(file.path()));
        for (const auto& object : scene["objects"])
            for (const auto& component : object.value("components", nlohmann::json::array())) {
                if (component["type"] != "GameManager") continue;
                SCOPED_TRACE(file.path().filename().string());
                // A controller that leaves the index out counts as index 0, so it must name
                // Level01Stars.
                const int index = component.value("levelStarsInteiro", 0);
                // Both bounds end the test before the index is used: the cast would turn a
                // negative one into a huge position.
                ASSERT_GE(index, 0);
                ASSERT_LT(index, 63);
                EXPECT_EQ(component["StarsMenuName"], chaveStars[std::size_t(index)]);
                ++levelsChecked;
            }
    }
    // Without this the test would pass even if no scene held a GameManager and nothing had been
    // compared.
    EXPECT_GT(levelsChecked, 0);
}

} // namespace
} // namespace starhop::gametest
