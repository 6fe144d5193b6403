// The level select opened for the first time, and opened again with progress: what every label
// shows, which keys the opening creates and which it must leave alone, the frame rate it settles,
// and the star total it keeps in step with the main menu's.
#include "LevelSelectScreen.hpp"
#include "SceneParts.hpp"

#include "game/menus/MainMenuScript.hpp"
#include "game/menus/SliderSoundEffectScript.hpp"
#include "platform/core/EventLog.hpp"
#include "platform/core/SceneError.hpp"

#include <gtest/gtest.h>

namespace starhop::levelselecttest {
namespace {

TEST(LevelSelectFirstRun, EveryLabelStartsEmptyHanded) {
    LevelSelectScreen screen;
    screen.open();

    for (int level = 1; level <= 60; ++level)
        EXPECT_EQ(screen.label("Stars" + levelName(level)), "0/3") << levelName(level);
    EXPECT_EQ(screen.label("Group1StarsSum"), "0/40");
    EXPECT_EQ(screen.label("Group2StarsSum"), "0/45");
    EXPECT_EQ(screen.label("Group3StarsSum"), "0/50");
    EXPECT_EQ(screen.label("Lifes"), "\u221e");
    EXPECT_EQ(screen.label("StarsTotal"), "0");
}

TEST(LevelSelectFirstRun, CreatesTheStarCountsButNoAttemptCounts) {
    LevelSelectScreen screen;
    screen.open();

    for (int level = 1; level <= 60; ++level) {
        const std::string name = levelName(level);
        ASSERT_TRUE(screen.store().hasKey(name + "StarsCount")) << name;
        EXPECT_EQ(screen.store().getInt(name + "StarsCount"), 0) << name;
        // A created attempt count would open the entries that this level gates.
        EXPECT_FALSE(screen.store().hasKey(name + "Jogadas")) << name;
    }
    for (int boss = 1; boss <= 3; ++boss)
        EXPECT_FALSE(screen.store().hasKey("BossScene0" + std::to_string(boss) + "Jogadas"));
    // Besides the star counts only the music volume, which the background music creates.
    EXPECT_TRUE(screen.store().hasKey("SlideMusic"));
    EXPECT_EQ(screen.store().entries().size(), 61u);
}

TEST(LevelSelectFirstRun, StoredStarsAreShownAndLeftAsTheyWere) {
    LevelSelectScreen screen;
    screen.store().setInt("Level05StarsCount", 2);
    screen.store().setInt("Level33StarsCount", 3);
    screen.store().setInt("Level60StarsCount", 1);
    screen.open();

    EXPECT_EQ(screen.label("StarsLevel05"), "2/3");
    EXPECT_EQ(screen.label("StarsLevel33"), "3/3");
    EXPECT_EQ(screen.label("StarsLevel60"), "1/3");
    EXPECT_EQ(screen.label("Group1StarsSum"), "2/40");
    EXPECT_EQ(screen.label("Group2StarsSum"), "3/45");
    EXPECT_EQ(screen.label("Group3StarsSum"), "1/50");
    EXPECT_EQ(screen.store().getInt("Level05StarsCount"), 2);
}

TEST(LevelSelectFirstRun, SettlesTheGameOnSixtyFramesASecond) {
    LevelSelectScreen screen;
    screen.world().targetFrameRate = 30;
    screen.open();

    EXPECT_EQ(screen.world().targetFrameRate, 60);
}

TEST(LevelSelectFirstRun, TheStarTotalFollowsTheMainMenusEveryFrame) {
    LevelSelectScreen screen;
    MainMenuScript::starsValue = 12;
    screen.open();
    EXPECT_EQ(screen.label("StarsTotal"), "12");

    MainMenuScript::starsValue = 15;
    screen.play.frame();
    EXPECT_EQ(screen.label("StarsTotal"), "15");
}

TEST(LevelSelectFirstRun, ClicksFollowTheEffectsVolume) {
    LevelSelectScreen screen;
    SliderSoundEffectScript::volumeSoundEffect = 0.25f;
    screen.open();
    screen.press("EntryLevel01");

    const auto& events = screen.world().events().events();
    ASSERT_FALSE(events.empty());
    const LoggedEvent& click = events.back();
    EXPECT_EQ(click.type, "sound");
    EXPECT_FLOAT_EQ(click.detail.value("volume", -1.0f), 0.25f);
}

// A level select whose tables miss entries would read keys that do not exist; it is refused on load.
TEST(LevelSelectFirstRun, AShortKeyTableIsRefusedWhenTheSceneLoads) {
    LevelSelectScreen screen;
    const nlohmann::json shortTables = {{"type", "LevelSelectScript"}, {"keyStars", {"Level01StarsCount"}}};
    try {
        screen.play.load(
            gametest::scene("LevelSelect", {{{"name", "LevelSelect"}, {"components", {shortTables}}}}));
        FAIL() << "the scene loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("keyStars"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace starhop::levelselecttest
