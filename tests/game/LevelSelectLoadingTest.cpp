// Which scene each entry opens: the first level always; the others through the level select's
// tables (entry num opens cenas[num] once the level named by keyNumeroJogadas[num] was entered);
// a level that is not in the game yet gets a note on screen instead of a load; and the way back.
#include "LevelSelectScreen.hpp"

#include "game/menus/LevelSelectScript.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Button.hpp"
#include "platform/core/ui/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

namespace starhop::levelselecttest {
namespace {

TEST(LevelSelectLoading, TheFirstLevelAlwaysOpens) {
    LevelSelectScreen screen;
    screen.open();
    screen.press("EntryLevel01");
    screen.play.frame();

    EXPECT_EQ(screen.world().activeSceneName(), "Level01");
    EXPECT_EQ(screen.clicksPlayed(), 1);
}

struct EntryCase {
    const char* entry;
    const char* gatingAttempts; // the level to enter first
    const char* scene;

    friend void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.entry; }
};

class BuiltLevelEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(BuiltLevelEntry, OpensItsLevelOnceTheLevelBeforeWasEntered) {
    LevelSelectScreen screen;
    screen.enterLevel(GetParam().gatingAttempts);
    screen.open();
    screen.press(GetParam().entry);
    screen.play.frame();

    EXPECT_EQ(screen.world().activeSceneName(), GetParam().scene);
}

TEST_P(BuiltLevelEntry, StaysClosedUntilThen) {
    LevelSelectScreen screen;
    screen.open();
    screen.press(GetParam().entry);
    screen.play.frame();

    EXPECT_EQ(screen.world().activeSceneName(), "LevelSelect");
    EXPECT_TRUE(screen.warningShown(kCompleteWarning, kCompleteFlag));
}

INSTANTIATE_TEST_SUITE_P(LevelSelect, BuiltLevelEntry,
                         testing::Values(EntryCase{"EntryLevel02", "Level01Jogadas", "Level02"},
                                         EntryCase{"EntryLevel03", "Level02Jogadas", "Level03"},
                                         EntryCase{"EntryLevel04", "Level03Jogadas", "Level04"},
                                         EntryCase{"EntryLevel05", "Level04Jogadas", "Level05"},
                                         EntryCase{"EntryLevel12", "Level11Jogadas", "Level12"},
                                         // The first level of the second and third groups follows the boss before it.
                                         EntryCase{"EntryLevel21", "BossScene01Jogadas", "Level21"},
                                         EntryCase{"EntryLevel41", "BossScene02Jogadas", "Level41"}));

// Every level of the game is in now, so the entry is pointed at a level number past the last one,
// the way an entry looked while its level was still being made.
struct UnbuiltCase {
    const char* entry;
    const char* gatingAttempts;
    const char* scene;   // the level the entry opens in the game
    const char* missing; // a level the game does not have, put in its place

    friend void PrintTo(const UnbuiltCase& c, std::ostream* out) { *out << c.entry; }
};

class UnbuiltLevelEntry : public testing::TestWithParam<UnbuiltCase> {};

TEST_P(UnbuiltLevelEntry, SaysTheLevelIsComingInsteadOfLoading) {
    LevelSelectScreen screen;
    screen.enterLevel(GetParam().gatingAttempts);
    screen.open();
    auto& scenes = screen.script().cenas;
    auto entry = std::find(scenes.begin(), scenes.end(), GetParam().scene);
    ASSERT_NE(entry, scenes.end());
    *entry = GetParam().missing;
    screen.press(GetParam().entry);
    screen.play.frame();

    EXPECT_EQ(screen.world().activeSceneName(), "LevelSelect");
    EXPECT_EQ(screen.label("MissingSceneMessage"),
              std::string(GetParam().missing) + " is not in the game yet - coming soon!");
    EXPECT_FALSE(screen.warningShown(kCompleteWarning, kCompleteFlag));

    screen.waitSeconds(3.1);
    EXPECT_EQ(screen.label("MissingSceneMessage"), "");
}

INSTANTIATE_TEST_SUITE_P(LevelSelect, UnbuiltLevelEntry,
                         testing::Values(UnbuiltCase{"EntryLevel59", "Level58Jogadas", "Level59", "Level61"},
                                         UnbuiltCase{"EntryLevel60", "Level59Jogadas", "Level60",
                                                     "Level62"}));

TEST(LevelSelectLoading, AnEntryWithoutASceneNameSaysSoInsteadOfLoading) {
    LevelSelectScreen screen;
    screen.enterLevel("Level01Jogadas");
    screen.open();
    screen.script().cenas.clear();
    screen.press("EntryLevel02");
    screen.play.frame();

    EXPECT_EQ(screen.world().activeSceneName(), "LevelSelect");
    EXPECT_EQ(screen.label("MissingSceneMessage"), "This level is not in the game yet");
}

// What each entry button passes, checked against the tables it indexes: every regular level after
// the first is gated by the level before it (or, opening a group, by the boss before it), each boss
// by the last level of its group.
struct EntryPairing {
    std::string entry;
    std::string method;
    std::string gatingAttempts;
    std::string scene;
};

std::vector<EntryPairing> everyGatedEntry() {
    std::vector<EntryPairing> out;
    for (int level = 2; level <= 60; ++level) {
        std::string gate = levelName(level - 1) + "Jogadas";
        if (level == 21) gate = "BossScene01Jogadas";
        if (level == 41) gate = "BossScene02Jogadas";
        out.push_back({"Entry" + levelName(level), "SelectSceneOtherLevels", gate, levelName(level)});
    }
    for (int boss = 1; boss <= 3; ++boss)
        out.push_back({"EntryBossScene0" + std::to_string(boss),
                       "SelectBoss0" + std::to_string(boss) + "Level", levelName(20 * boss) + "Jogadas",
                       "BossScene0" + std::to_string(boss)});
    return out;
}

TEST(LevelSelectLoading, EveryEntryPairsItsGateWithItsScene) {
    LevelSelectScreen screen;
    screen.open();
    LevelSelectScript& script = screen.script();
    for (const EntryPairing& p : everyGatedEntry()) {
        SCOPED_TRACE(p.entry);
        const auto& calls = screen.world().findByName(p.entry)->getComponent<Button>()->onClick;
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, p.method);
        const int num = std::get<int>(calls[0].argument);
        ASSERT_GE(num, 0);
        ASSERT_LT(num, int(script.cenas.size()));
        EXPECT_EQ(script.keyNumeroJogadas[num], p.gatingAttempts);
        EXPECT_EQ(script.cenas[num], p.scene);
    }
}

TEST(LevelSelectLoading, EveryStarLabelReadsItsOwnLevelsCount) {
    LevelSelectScreen screen;
    screen.open();
    LevelSelectScript& script = screen.script();
    for (int k = 0; k < 60; ++k) {
        EXPECT_EQ(script.keyStars[k], levelName(k + 1) + "StarsCount");
        EXPECT_EQ(script.textsStars[k]->gameObject().name(), "Stars" + levelName(k + 1));
    }
}

// Each built level's controller must count its attempts and stars under the keys the level select
// reads for it, or its entries would never open and its stars never show.
TEST(LevelSelectLoading, KeysPairWithTheBuiltLevels) {
    LevelSelectScreen screen;
    screen.open();
    LevelSelectScript& script = screen.script();
    int built = 0;
    for (int level = 1; level <= 60; ++level) {
        if (!screen.world().sceneExists(levelName(level))) continue;
        ++built;
        SCOPED_TRACE(levelName(level));
        std::ifstream file(std::string(STARHOP_ASSETS_DIR) + "/scenes/" + levelName(level) + ".json");
        const nlohmann::json scene = nlohmann::json::parse(file);
        int controllers = 0;
        for (const auto& object : scene["objects"])
            for (const auto& part : object.value("components", nlohmann::json::array()))
                if (part.value("type", "") == "GameManager") {
                    ++controllers;
                    EXPECT_EQ(part.value("nomeJogadas", ""), script.keyNumeroJogadas[level - 1]);
                    EXPECT_EQ(part.value("starsCount", ""), script.keyStars[level - 1]);
                }
        EXPECT_EQ(controllers, 1);
    }
    EXPECT_GE(built, 4);
}

TEST(LevelSelectLoading, TheWayBackFadesThenLoads) {
    LevelSelectScreen screen;
    screen.open();
    const auto& back = screen.world().findByName("BackButton")->getComponent<Button>()->onClick;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].method, "ChangeScene");
    EXPECT_EQ(back[0].argument, CallArgument(std::string("MainMenu")));

    screen.script().ChangeScene("Level02");
    EXPECT_TRUE(screen.world().findByName("Fade")->getComponent<Animator>()->GetBool("fadeIn"));
    EXPECT_EQ(screen.clicksPlayed(), 1);
    screen.waitSeconds(1.9);
    EXPECT_EQ(screen.world().activeSceneName(), "LevelSelect");
    screen.waitSeconds(0.2);
    EXPECT_EQ(screen.world().activeSceneName(), "Level02");
}

TEST(LevelSelectLoading, AWayBackToAMissingSceneLiftsTheFadeToSaySo) {
    LevelSelectScreen screen;
    screen.open();
    screen.script().ChangeScene("NoSuchScene");
    screen.waitSeconds(2.1);

    EXPECT_EQ(screen.world().activeSceneName(), "LevelSelect");
    EXPECT_FALSE(screen.world().findByName("Fade")->getComponent<Animator>()->GetBool("fadeIn"));
    EXPECT_EQ(screen.label("MissingSceneMessage"), "NoSuchScene is not in the game yet - coming soon!");
}

} // namespace
} // namespace starhop::levelselecttest
