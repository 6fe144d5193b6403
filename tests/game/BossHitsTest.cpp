// Hits, hit points and defeat: each "BalaBoss" entering the boss's trigger costs it dano and shows
// its hurt look; 0 or less defeats it for good; while the character is being put back the boss is
// held at 100. A defeated rain boss starts no further attack, swap or rain, but a rain it started
// runs its 12 seconds out. The shared flags outlive the arena.
#include "BossArena.hpp"

#include "game/bosses/Zorv_ScirptBoss.hpp"
#include "game/hazards/InstantiateBulletScript.hpp"
#include "game/hazards/InstantiateBulletScriptThree.hpp"
#include "platform/core/SceneError.hpp"
#include "platform/core/anim/Animator.hpp"

#include <gtest/gtest.h>

namespace starhop::bosstest {
namespace {

class BossHits : public testing::TestWithParam<BossKind> {};

// With dano at 30 the hits leave 70, 40 and 10, so the boss survives all three and its swaps go
// on. The 30 frames inside cover many physics steps, which would take it below zero if staying in
// the trigger cost anything.
TEST_P(BossHits, EachBoltCostsDanoAndShowsTheHurtLookUntilTheSwapEnds) {
    BossArena arena({.kind = GetParam(), .vida = 100, .dano = 30});
    arena.load();
    arena.frame();
    EXPECT_EQ(arena.look(), "star");
    arena.hit(); // during the intro
    EXPECT_EQ(arena.vida(), 70);
    EXPECT_EQ(arena.look(), "star_dark");
    arena.hit();
    EXPECT_EQ(arena.vida(), 40);
    arena.boltIn();
    arena.frames(30);
    EXPECT_EQ(arena.vida(), 10) << "a bolt that stays inside hits once";
    EXPECT_FALSE(Zorv_ScirptBoss::deadBool);
    // Long enough for each kind: the first swaps end at 48, 60 and 76 seconds.
    arena.seconds(100.0);
    EXPECT_EQ(arena.look(), "star") << "the end of a swap brings the normal look back";
}

// Two hits of 25 take 50 to exactly 0, the edge of the defeat rule. The fight is first run to 7
// seconds, one second into the first attack, so finding no raised flag afterwards shows that the
// defeat lowered it.
TEST_P(BossHits, ReachingExactlyZeroDefeatsTheBossAndItStaysBeaten) {
    BossArena arena({.kind = GetParam(), .vida = 50, .dano = 25});
    arena.load();
    arena.seconds(7.0);
    arena.hit();
    arena.hit();
    EXPECT_EQ(arena.vida(), 0);
    EXPECT_TRUE(Zorv_ScirptBoss::deadBool);
    // The first boss and the rain bosses raise differently named flags for the same defeat.
    const char* defeatFlag = GetParam() == BossKind::First ? "DeadBool" : "Dead";
    EXPECT_TRUE(arena.flag(defeatFlag));
    EXPECT_EQ(arena.raisedAttack(), -1);

    // A death of the character now restores the hit points, not the fight.
    Zorv_ScirptBoss::DeadPlayerBossLevel = true;
    // One frame is enough for the boss to see the flag and refill to 100, twice what this setup
    // gave it. The defeat flag must stay up through this and through the whole watch below.
    arena.frame();
    EXPECT_EQ(arena.vida(), 100);
    Zorv_ScirptBoss::DeadPlayerBossLevel = false;
    // The first boss's steps go on raising a flag every 12 seconds, which the next frame lowers; the
    // rain bosses raise none.
    const int framesRaised = GetParam() == BossKind::First ? 1 : 0;
    // Counts the frames in a row with an attack up, and starts again from 0 once none is. Two
    // flags up at once (-2) count as raised too.
    int raisedFor = 0;
    for (int i = 0; i < 150 * kFramesPerSecond; ++i) {
        arena.frame();
        raisedFor = arena.raisedAttack() == -1 ? 0 : raisedFor + 1;
        ASSERT_LE(raisedFor, framesRaised) << "an attack shows after the defeat, at " << arena.clock();
        ASSERT_TRUE(Zorv_ScirptBoss::deadBool);
    }
    EXPECT_EQ(arena.look(), "star_dark");
}

// The first hit leaves 60 - 40 = 20, so one more would defeat the boss if it counted. Two land
// while the flag is up and both are undone; once the flag is down a hit counts again, from 100 to
// 60.
TEST_P(BossHits, HitsWhileTheCharacterIsPutBackAreUndone) {
    BossArena arena({.kind = GetParam(), .vida = 60, .dano = 40});
    arena.load();
    arena.seconds(8.0);
    arena.hit();
    EXPECT_EQ(arena.vida(), 20);
    Zorv_ScirptBoss::DeadPlayerBossLevel = true;
    arena.hit();
    arena.hit();
    EXPECT_EQ(arena.vida(), 100) << "held at a full 100, more than it started with";
    EXPECT_FALSE(Zorv_ScirptBoss::deadBool);
    Zorv_ScirptBoss::DeadPlayerBossLevel = false;
    arena.hit();
    EXPECT_EQ(arena.vida(), 60);
}

// The class names serve as test name suffixes, which googletest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Bosses, BossHits,
                         testing::Values(BossKind::First, BossKind::Second, BossKind::Third),
                         [](const auto& info) { return std::string(BossArena::className(info.param)); });

// The first seed whose first attack is the rain.
uint32_t seedWithRainFirst(BossKind kind) {
    // Callers must use the same three flags and kind as here, since the draw depends on how many
    // attacks there are. The first attack is never index 0, which leaves 1 or 2. It comes up at 6
    // seconds, so at 6.5 it can be read. Seed 0 is never tried and so can mean that none was
    // found.
    for (uint32_t seed = 1; seed < 200; ++seed) {
        BossArena arena({.kind = kind, .chaves = {"A", "B", "C"}, .seed = seed});
        arena.load();
        arena.seconds(6.5);
        if (arena.raisedAttack() == 2) return seed;
    }
    return 0;
}

// The two flags are held as pointers because the test reads them again as the rain starts and
// stops; copies would keep the values from before the fight.
struct RainCase {
    BossKind kind;
    std::size_t bullets;
    RainBand band;
    bool* own;
    bool* other;
    friend void PrintTo(const RainCase& r, std::ostream* out) { *out << BossArena::className(r.kind); }
};

class BossRain : public testing::TestWithParam<RainCase> {};

TEST_P(BossRain, AllBulletsComeInOneFrameAcrossTheBandOnTheBosssOwnFlag) {
    const RainCase& r = GetParam();
    const uint32_t seed = seedWithRainFirst(r.kind);
    ASSERT_NE(seed, 0u);
    BossArena arena({.kind = r.kind, .chaves = {"A", "B", "C"}, .seed = seed});
    arena.load();
    // The rain is due at 6 seconds; the limit of 7 keeps a rain that never comes from hanging the
    // test, and the count below then fails.
    while (arena.rainBullets() == 0 && arena.clock() < 7.0)
        arena.frame();
    const auto created = arena.scene().creationFrames("Drop");
    ASSERT_EQ(created.size(), r.bullets);
    EXPECT_EQ(created.front(), created.back()) << "all in one frame";
    for (GameObject* drop : arena.scene().all("Drop")) {
        const Vec3 p = drop->transform().position();
        EXPECT_GE(p.x, r.band.left);
        EXPECT_LE(p.x, r.band.right);
        EXPECT_EQ(p.z, 95.0f);
    }
    EXPECT_TRUE(*r.own);
    EXPECT_FALSE(*r.other);

    // Beaten in the middle of the rain: it still runs to the end of its 12 seconds, then stops for good.
    arena.seconds(2.0);
    // Four hits at the default dano of 25 use up the default 100 hit points.
    arena.hit();
    arena.hit();
    arena.hit();
    arena.hit();
    ASSERT_TRUE(Zorv_ScirptBoss::deadBool);
    // Measured from the arena's clock, as the hits took time of their own. The rain runs from 6 to
    // 18 seconds, so 17.5 is just before its end and one second more is just after.
    arena.seconds(17.5 - arena.clock());
    EXPECT_EQ(arena.rainBullets(), r.bullets);
    EXPECT_TRUE(*r.own);
    arena.seconds(1.0);
    EXPECT_FALSE(*r.own);
    EXPECT_EQ(arena.rainBullets(), 0u);
    arena.seconds(150.0);
    EXPECT_EQ(arena.scene().creationFrames("Drop").size(), r.bullets) << "no rain after the defeat";
    EXPECT_FALSE(arena.flag("SwapIn")) << "nor a swap";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossRain,
                         testing::Values(RainCase{BossKind::Second, 11, InstantiateBulletScript::kBand,
                                                  &InstantiateBulletScript::statusInstantiate,
                                                  &InstantiateBulletScriptThree::statusInstantiate},
                                         RainCase{BossKind::Third, 16, InstantiateBulletScriptThree::kBand,
                                                  &InstantiateBulletScriptThree::statusInstantiate,
                                                  &InstantiateBulletScript::statusInstantiate}),
                         [](const auto& info) { return std::string(BossArena::className(info.param.kind)); });

// The rain is index 2, which two flags do not have. The draw can then only alternate between 1 and
// 0, however long the fight.
TEST(BossRain, NeverWithFewerThanThreeAttacks) {
    BossArena arena({.kind = BossKind::Third, .chaves = {"A", "B"}});
    arena.load();
    arena.seconds(150.0);
    EXPECT_TRUE(arena.scene().creationFrames("Drop").empty());
}

TEST(BossFlags, OutliveTheArenaUntilTheNextBossIsCreated) {
    const uint32_t seed = seedWithRainFirst(BossKind::Second);
    BossArena arena({.kind = BossKind::Second, .chaves = {"A", "B", "C"}, .vida = 25, .seed = seed});
    arena.load();
    // The second boss's first swap ends at 6 + 4 * 12 + 6 = 60 seconds, which raises SwapColor.
    // With 25 hit points the single hit that follows is a defeat.
    arena.seconds(62.0); // past the first swap
    ASSERT_TRUE(Zorv_ScirptBoss::SwapColor);
    arena.hit();
    ASSERT_TRUE(Zorv_ScirptBoss::deadBool);
    Zorv_ScirptBoss::DeadPlayerBossLevel = true; // as a scene change in the middle of a restart leaves it

    arena.scene().load({hazardtest::tagged("Floor", "Ground", 0.0f, 0.0f)});
    arena.seconds(2.0);
    EXPECT_TRUE(Zorv_ScirptBoss::deadBool);
    EXPECT_TRUE(Zorv_ScirptBoss::SwapColor);
    EXPECT_TRUE(Zorv_ScirptBoss::DeadPlayerBossLevel);

    // Loading any boss, here one of another kind, lowers all three shared flags. Tests in one
    // process rely on this to start clean after a fight that left them up.
    BossArena again({.kind = BossKind::First});
    again.load();
    EXPECT_FALSE(Zorv_ScirptBoss::deadBool);
    EXPECT_FALSE(Zorv_ScirptBoss::SwapColor);
    EXPECT_FALSE(Zorv_ScirptBoss::DeadPlayerBossLevel);
}

TEST(BossFlags, ARainLeftRunningByLeavingEndsWithTheNextRain) {
    const uint32_t seed = seedWithRainFirst(BossKind::Second);
    BossArena arena({.kind = BossKind::Second, .chaves = {"A", "B", "C"}, .seed = seed});
    arena.load();
    arena.seconds(8.0);
    ASSERT_TRUE(InstantiateBulletScript::statusInstantiate);
    arena.scene().load({hazardtest::tagged("Floor", "Ground", 0.0f, 0.0f)});
    EXPECT_TRUE(InstantiateBulletScript::statusInstantiate) << "leaving does not switch the rain off";

    BossArena back({.kind = BossKind::Second, .chaves = {"A", "B", "C"}, .seed = seed});
    // Raised by hand after the arena is built, so that the check after load starts from a raised
    // flag whatever building the arena did to it.
    InstantiateBulletScript::statusInstantiate = true;
    back.load();
    EXPECT_TRUE(InstantiateBulletScript::statusInstantiate) << "nor does a boss's creation";
    // The same seed makes the rain the first attack again, from 6 to 18 seconds, so its end has
    // passed by 18.5.
    back.seconds(18.5);
    EXPECT_FALSE(InstantiateBulletScript::statusInstantiate) << "the next rain's end lowers it";
}

// The test raises MovementBool itself and ends at 3 seconds, inside the intro, so no attack of the
// boss's own gets mixed in. Six bullets are three volleys of two.
TEST(FirstBossArms, FireRightThenLeftInOneFrameWhileMovementBoolIsUp) {
    BossArena arena({.kind = BossKind::First});
    arena.load();
    arena.seconds(1.0);
    EXPECT_TRUE(arena.scene().creationFrames("ArmBullet").empty());
    arena.scene().object("bossAnim").getComponent<Animator>()->SetBool("MovementBool", true);
    arena.seconds(2.0);
    const auto bullets = arena.scene().all("ArmBullet");
    ASSERT_EQ(bullets.size(), 6u) << "a volley every half second, after a first countdown";
    EXPECT_EQ(bullets[0]->transform().position().x, 2.0f) << "right first";
    EXPECT_EQ(bullets[1]->transform().position().x, -2.0f);
    const auto frames = arena.scene().creationFrames("ArmBullet");
    EXPECT_EQ(frames[0], frames[1]);
}

TEST(BossRefusal, ABossWithOneAttackOrAnUnknownFlagIsRefused) {
    // One flag leaves nothing to draw, as an attack may not follow itself. "Nope" is not a flag of
    // the test's state machine.
    for (const std::vector<std::string>& chaves : {std::vector<std::string>{"A"}, {"A", "Nope"}}) {
        BossArena arena({.kind = BossKind::Second, .chaves = chaves});
        EXPECT_THROW(arena.load(), SceneError);
    }
}

} // namespace
} // namespace starhop::bosstest
