// A death: the character goes at once, the level runs on for 1.5 s, the clock then stands still for
// 1.5 s, and the character comes back at the start with fresh controls and level objects; ordinary
// levels restart the clock, boss levels (and every level after a boss's defeat) carry it on.
#include "FlowScene.hpp"

#include "game/bosses/Zorv_ScirptBoss.hpp"
#include "game/level/GameManager.hpp"
#include "game/props/Zorv_DownPlataform.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/ui/Text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace starhop::flowtest {
namespace {

constexpr Vec2 kSpikes{10.0f, 0.6f};

json spikes(const std::string& name = "Spikes") {
    return triggerZone(name, "Obstaculo", kSpikes.x, kSpikes.y, 1, 1);
}

// Runs the level until the run clock reads runTime, then walks the character into the spikes in
// the next frame. Returns the frame of the death.
long dieAt(FlowScene& play, double runTime) {
    play.frames(play.framesIn(runTime) - 1);
    play.moveCharacterTo(kSpikes);
    play.frame();
    return play.world().frameCount();
}

void runUntil(FlowScene& play, long frame) {
    while (play.world().frameCount() < frame)
        play.frame();
}

struct LevelKind {
    const char* name;
    const char* scene;
    bool bossDefeatedEarlier;
    bool clockRestarts;
    bool raisesBossFlag;

    friend void PrintTo(const LevelKind& k, std::ostream* out) { *out << k.name; }
};

// What the level looks like so long after the contact. The clock column is for levels that restart
// it; the last one for those that carry it on.
struct Phase {
    double after;
    bool character;
    bool deadState;
    bool controls;
    float clockRestarting;
    float clockCarriedOn;
};

constexpr Phase kPhases[] = {
    {0.0, false, false, false, 12.3f, 12.3f}, {1.48, false, false, false, 13.78f, 13.78f},
    {1.5, false, true, false, 13.8f, 13.8f},  {2.98, false, true, false, 13.8f, 13.8f},
    {3.0, true, false, true, 0.0f, 13.8f},    {3.5, true, false, true, 0.5f, 14.3f},
};

class DeathPhases : public testing::TestWithParam<LevelKind> {};

TEST_P(DeathPhases, FollowTheTimetable) {
    const LevelKind& kind = GetParam();
    FlowScene play;
    Zorv_ScirptBoss::deadBool = kind.bossDefeatedEarlier;
    play.load(flowLevel(kind.scene, {spikes()}));
    const long death = dieAt(play, 12.3);
    ASSERT_EQ(GameManager::deaths, 1);

    for (const Phase& phase : kPhases) {
        runUntil(play, death + play.framesIn(phase.after));
        SCOPED_TRACE(testing::Message() << phase.after << " s after the contact");
        EXPECT_EQ(play.character() != nullptr, phase.character);
        EXPECT_EQ(GameManager::dead_state, phase.deadState);
        EXPECT_EQ(Zorv_ScirptBoss::DeadPlayerBossLevel, kind.raisesBossFlag && phase.deadState);
        EXPECT_EQ(play.count("CanvasJoystickTag"), phase.controls ? 1 : 0);
        EXPECT_NEAR(play.level().runClock(),
                    kind.clockRestarts ? phase.clockRestarting : phase.clockCarriedOn, 1e-3);
        if (phase.character && play.character()) {
            EXPECT_NEAR(play.character()->transform().position().x, kStart.x, 0.02f);
            EXPECT_NEAR(play.character()->transform().position().y, kStart.y, 0.02f);
        }
    }
    EXPECT_EQ(GameManager::deaths, 1);
}

INSTANTIATE_TEST_SUITE_P(Death, DeathPhases,
                         testing::Values(LevelKind{"ordinaryLevel", "Level07", false, true, false},
                                         LevelKind{"bossLevel", "BossScene02", false, false, true},
                                         LevelKind{"ordinaryLevelAfterABossWasBeaten", "Level07", true, false,
                                                   false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Death, TheStillClockShowsTheTimeItStoppedAt) {
    FlowScene play;
    play.load(flowLevel("Level07", {spikes()}));
    const long death = dieAt(play, 12.3);
    runUntil(play, death + play.framesIn(2.98));
    EXPECT_EQ(play.world().findByName("clock")->getComponent<Text>()->text, "13:800");
}

TEST(Death, RebuildsControlsAndLevelObjectsThenTheCharacter) {
    FlowScene play;
    play.load(flowLevel(
        "Level07", {spikes(), marker("OldCrate", "ObjectDestroy", 3, 3), marker("Smoke1", "EffectsTag", 1, 1),
                    marker("Smoke2", "EffectsTag", 2, 1), marker("Leftover1", "FxTemporaire", 1, 2),
                    marker("Leftover2", "FxTemporaire", 2, 2)}));
    const long death = dieAt(play, 1.0);
    EXPECT_EQ(play.createdIn(death), std::vector<std::string>{kBurstTemplate}) << "the death effect";

    const long back = death + play.framesIn(3.0);
    runUntil(play, back);
    EXPECT_EQ(play.createdIn(back),
              (std::vector<std::string>{"CanvasJoystick", kCrateTemplate, kSparkleTemplate, "Player"}));
    for (const char* gone : {"OldCrate", "Smoke1", "Smoke2", kBurstTemplate})
        EXPECT_EQ(play.world().findByName(gone), nullptr) << gone;
    EXPECT_EQ(play.count("FxTemporaire"), 1) << "one leftover effect goes per death";
    ASSERT_NE(play.world().findByName(kCrateTemplate), nullptr);
    EXPECT_EQ(play.world().findByName(kCrateTemplate)->transform().position(), (Vec3{5.0f, 3.0f, 0.0f}));
    ASSERT_NE(play.world().findByName(kSparkleTemplate), nullptr)
        << "the appearance effect comes after the sweep";
    EXPECT_EQ(play.world().findByName(kSparkleTemplate)->transform().position().xy(), kStart);

    // The new character found the new buttons.
    play.frames(5);
    play.press("ButtonJump");
    EXPECT_EQ(play.body().velocity().y, 16.0f);
}

TEST(Death, SendsFallingPlatformsBackBeforeTheCharacterReturns) {
    FlowScene play;
    play.load(flowLevel("Level07", {spikes()}));
    const long death = dieAt(play, 1.0);
    runUntil(play, death + play.framesIn(1.48));
    EXPECT_FALSE(Zorv_DownPlataform::backPos);
    play.frame();
    EXPECT_TRUE(Zorv_DownPlataform::backPos);
    EXPECT_EQ(play.character(), nullptr);
}

TEST(Death, TwoLethalContactsInOneFrameRestartOnce) {
    FlowScene play;
    play.load(flowLevel("Level07", {spikes("Spikes"), spikes("MoreSpikes")}));
    dieAt(play, 1.0);
    EXPECT_EQ(GameManager::deaths, 1);
    play.frames(play.framesIn(4.0));

    EXPECT_EQ(GameManager::deaths, 1);
    EXPECT_EQ(play.eventsOf("sequence").size(), 1u);
    EXPECT_EQ(play.eventsOf("sequence").front().detail["name"], "DeadRestart");
    EXPECT_EQ(play.count("Player"), 1);
    EXPECT_EQ(play.count("CanvasJoystickTag"), 1);
}

TEST(Death, PlaysTheDeathSoundAndLeavesTheBurstWhereTheCharacterWas) {
    FlowScene play;
    play.load(flowLevel("Level07", {spikes()}));
    dieAt(play, 1.0);
    // Besides the landing that the character makes when it first touches the ground.
    std::vector<std::string> clips;
    for (const auto& sound : play.eventsOf("sound"))
        if (sound.detail["clip"] != "land") clips.push_back(sound.detail["clip"]);
    EXPECT_EQ(clips, std::vector<std::string>{"dead"});
    GameObject* burst = play.world().findByName(kBurstTemplate);
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->transform().position().x, kSpikes.x, 0.05f);
}

} // namespace
} // namespace starhop::flowtest
