// The level select shows each entry for what a press would do and what the player has done there:
// a completed level in gold with its best time, an open one plain, a closed one dark with a lock,
// and a level that is not in the game greyed out and deaf to a finger.
#include "LevelSelectScreen.hpp"

#include "game/menus/LevelSelectScript.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/ui/Button.hpp"
#include "platform/core/ui/Image.hpp"
#include "platform/core/ui/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace starhop::levelselecttest {
namespace {

struct SeenEntry {
    std::string sprite;
    bool lockShown;
    bool pressable;
    std::string bestTime;
};

SeenEntry seen(LevelSelectScreen& screen, const std::string& entryName) {
    GameObject* entry = screen.world().findByName(entryName);
    if (!entry) throw std::logic_error("no entry " + entryName);
    GameObject* lock = entry->findChild("Lock");
    GameObject* best = entry->findChild("BestTime");
    return {entry->getComponent<Image>()->sprite.name, lock && lock->activeSelf(),
            entry->getComponent<Button>()->takesPointer(), best ? best->getComponent<Text>()->text : "?"};
}

// Level01 completed once in 10.75 s for three stars; Level02 entered once (which opens Level03).
class EntryLooks : public testing::Test {
protected:
    void SetUp() override {
        screen.store().setInt("Level01Jogadas", 1);
        screen.store().setInt("Level01StarsCount", 3);
        screen.store().setFloat("Level01Best", 10.75f);
        screen.store().setInt("Level02Jogadas", 1);
        screen.open();
    }
    LevelSelectScreen screen;
};

TEST_F(EntryLooks, CompletedOpenAndClosedLevelsEachLookTheirOwnWay) {
    const SeenEntry completed = seen(screen, "EntryLevel01");
    EXPECT_EQ(completed.sprite, "entry_done");
    EXPECT_FALSE(completed.lockShown);
    EXPECT_TRUE(completed.pressable);
    EXPECT_EQ(completed.bestTime, "10.75");

    // Entered but not completed: open, with no time to show.
    const SeenEntry open = seen(screen, "EntryLevel02");
    EXPECT_EQ(open.sprite, "panel");
    EXPECT_FALSE(open.lockShown);
    EXPECT_TRUE(open.pressable);
    EXPECT_EQ(open.bestTime, "");

    // Level03 is open (Level02 was entered), Level04 is closed: Level03 was never entered.
    EXPECT_EQ(seen(screen, "EntryLevel03").sprite, "panel");
    const SeenEntry closed = seen(screen, "EntryLevel04");
    EXPECT_EQ(closed.sprite, "entry_locked");
    EXPECT_TRUE(closed.lockShown);
    // A closed entry still takes the press, to say why it is closed.
    EXPECT_TRUE(closed.pressable);
}

TEST_F(EntryLooks, AnEntryWhoseLevelIsNotInTheGameIsGreyedAndTakesNoFinger) {
    // Every level is in the game now: the screen opens again with the last entry pointed at a level
    // number past the last one, the way it looked while its level was still being made.
    screen.play.loadAssetScene("LevelSelect");
    auto& scenes = screen.script().cenas;
    auto last = std::find(scenes.begin(), scenes.end(), "Level60");
    ASSERT_NE(last, scenes.end());
    *last = "Level61";
    screen.play.frame();
    ASSERT_FALSE(screen.world().sceneExists("Level61"));
    const SeenEntry missing = seen(screen, "EntryLevel60");
    EXPECT_EQ(missing.sprite, "entry_locked");
    EXPECT_FALSE(missing.lockShown);
    EXPECT_FALSE(missing.pressable);

    // A finger on it reaches no button: no click, no warning, no note.
    GameObject* entry = screen.world().findByName("EntryLevel60");
    const ScreenRect r = entry->getComponent<Button>()->rect(screen.world().drawer().screenSize());
    InputFrame down, up;
    down.pointers.push_back({PointerEvent::Kind::Down, 1, r.x + r.width / 2, r.y + r.height / 2});
    up.pointers.push_back({PointerEvent::Kind::Up, 1, r.x + r.width / 2, r.y + r.height / 2});
    screen.play.frame(down);
    screen.play.frame(up);
    EXPECT_EQ(screen.clicksPlayed(), 0);
    EXPECT_FALSE(screen.warningShown(kCompleteWarning, kCompleteFlag));
    EXPECT_EQ(screen.label("MissingSceneMessage"), "");
}

} // namespace
} // namespace starhop::levelselecttest
