// The bosses' rhythm: a 6-second intro, an attack every 12 seconds drawn from the attack flags and
// never the one just played (across a swap too, and never index 0 first), and a colour swap after
// every cycle of three, four or five attacks, lasting 6, 6 or 8 + 2 seconds.
#include "BossArena.hpp"

#include "game/bosses/BossBody.hpp"
#include "game/bosses/Zorv_ScirptBoss.hpp"
#include "platform/core/RandomSource.hpp"

#include <gtest/gtest.h>

#include <set>

namespace starhop::bosstest {
namespace {

// The tolerance for times: the watch looks once a frame, so it may see a change up to a frame
// after it is due.
constexpr double kOneFrame = 1.0 / kFramesPerSecond;

// A cycle lasts 12 seconds for each attack plus the swap: 42, 54 and 70 seconds for the three
// kinds.
struct Rhythm {
    BossKind kind;
    int attacksPerCycle;
    double swapSeconds;
    friend void PrintTo(const Rhythm& r, std::ostream* out) { *out << BossArena::className(r.kind); }
};

struct Attack {
    double at;
    int index;
};

// Watches a fight for that long, noting each attack as its flag comes up and each end of a swap.
struct Fight {
    std::vector<Attack> attacks;
    std::vector<double> swapEnds;
};

// An attack is noted on the frame its index first differs from the last one seen. Since last
// outlives the gaps with no flag up, the same index coming up twice running is noted once, which a
// count of attacks would show as one short. A swap's end is SwapColor going from down to up;
// reading it before the loop keeps a flag that is already up from counting as an end.
Fight watch(BossArena& arena, double seconds) {
    Fight fight;
    int last = -1;
    bool swapped = Zorv_ScirptBoss::SwapColor;
    const int frames = int(seconds * kFramesPerSecond);
    for (int i = 0; i < frames; ++i) {
        arena.frame();
        const int raised = arena.raisedAttack();
        if (raised >= 0 && raised != last) fight.attacks.push_back({arena.clock(), raised});
        if (raised != -1) last = raised;
        if (Zorv_ScirptBoss::SwapColor && !swapped) fight.swapEnds.push_back(arena.clock());
        swapped = Zorv_ScirptBoss::SwapColor;
    }
    return fight;
}

class BossRhythm : public testing::TestWithParam<Rhythm> {};

TEST_P(BossRhythm, AttacksEveryTwelveSecondsWithASwapAfterEachCycle) {
    const Rhythm& r = GetParam();
    BossArena arena({.kind = r.kind});
    arena.load();
    const double cycle = 12.0 * r.attacksPerCycle + r.swapSeconds;
    // The watch stops on the frame where the fourth cycle begins, hence the one attack more than
    // three cycles hold.
    const Fight fight = watch(arena, 6.0 + 3 * cycle);

    ASSERT_EQ(fight.attacks.size(), std::size_t(3 * r.attacksPerCycle + 1));
    for (std::size_t i = 0; i < fight.attacks.size(); ++i) {
        const int inCycle = int(i) % r.attacksPerCycle;
        const int cycles = int(i) / r.attacksPerCycle;
        // For the first boss's fifth attack, i = 4 gives one full cycle and place 1 in the next: 6
        // + 42 + 12 = 60 seconds.
        EXPECT_NEAR(fight.attacks[i].at, 6.0 + cycles * cycle + 12.0 * inCycle, kOneFrame)
            << "attack " << i + 1;
    }
    ASSERT_EQ(fight.swapEnds.size(), 3u);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(fight.swapEnds[std::size_t(c)], 6.0 + (c + 1) * cycle, kOneFrame)
            << "the swap ends as the next cycle's first attack comes up";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossRhythm,
                         testing::Values(Rhythm{BossKind::First, 3, 6.0}, Rhythm{BossKind::Second, 4, 6.0},
                                         Rhythm{BossKind::Third, 5, 10.0}),
                         [](const auto& info) { return std::string(BossArena::className(info.param.kind)); });

// The times follow from the cycles. The first boss's swap starts at 6 + 3 * 12 = 42 and ends at
// 48; the third's starts at 6 + 5 * 12 = 66, changes stage at 74 and ends at 76.
TEST(BossRhythm, TheSwapsFlagsComeUpAndDownOnTime) {
    {
        // This arena is gone before the third boss loads, as both fights report through the same
        // static SwapColor.
        BossArena first({.kind = BossKind::First});
        first.load();
        first.seconds(42.0);
        EXPECT_TRUE(first.swapFlag("SwapInBool"));
        EXPECT_FALSE(Zorv_ScirptBoss::SwapColor);
        EXPECT_GE(first.raisedAttack(), 0) << "the first boss's swap leaves the last attack's flag up";
        first.seconds(6.0);
        EXPECT_FALSE(first.swapFlag("SwapInBool"));
        EXPECT_TRUE(first.swapFlag("SwapOutBool"));
        EXPECT_TRUE(Zorv_ScirptBoss::SwapColor);
    }
    BossArena third({.kind = BossKind::Third});
    third.load();
    third.seconds(66.0);
    EXPECT_TRUE(third.flag("SwapIn"));
    EXPECT_EQ(third.raisedAttack(), -1) << "the rain bosses lower their attacks for the swap";
    third.seconds(8.0);
    EXPECT_FALSE(third.flag("SwapIn"));
    EXPECT_TRUE(third.flag("SwapOut"));
    EXPECT_FALSE(Zorv_ScirptBoss::SwapColor) << "lowered through both stages";
    third.seconds(2.0);
    EXPECT_TRUE(Zorv_ScirptBoss::SwapColor);
    EXPECT_GE(third.raisedAttack(), 0);
}

TEST(BossRhythm, NoAttackFollowsItselfAndTheFirstIsNeverTheFirstFlag) {
    for (BossKind kind : {BossKind::First, BossKind::Second, BossKind::Third}) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            BossArena arena({.kind = kind, .seed = seed});
            arena.load();
            // In 91 seconds each kind gets through its first cycle and swap and into the next: the
            // third boss, with the longest cycle, attacks at 6, 18, 30, 42, 54, 76 and 88.
            const Fight fight = watch(arena, 6.0 + 84.0 + 1.0);
            ASSERT_GE(fight.attacks.size(), 6u);
            EXPECT_NE(fight.attacks[0].index, 0) << BossArena::className(kind) << " seed " << seed;
            for (std::size_t i = 1; i < fight.attacks.size(); ++i)
                ASSERT_NE(fight.attacks[i].index, fight.attacks[i - 1].index)
                    << BossArena::className(kind) << " seed " << seed << " attack " << i + 1;
        }
    }
}

TEST(BossRhythm, TheDrawNeverRepeatsAndReachesEveryOtherAttack) {
    for (uint32_t seed = 0; seed < 2000; ++seed) {
        RandomSource random;
        random.reseed(seed, 1);
        std::set<int> seen;
        // Starts from 0 as a new fight does, which is why index 0 is never a boss's first attack.
        int previous = 0;
        for (int i = 0; i < 40; ++i) {
            const int next = drawOtherAttack(random, 4, previous);
            ASSERT_NE(next, previous) << "seed " << seed;
            ASSERT_GE(next, 0);
            ASSERT_LE(next, 3);
            seen.insert(next);
            previous = next;
        }
        // Index 0 is barred from the first draw only, so it must turn up among the later ones. The
        // seeds are fixed, so the outcome is the same on each run.
        EXPECT_EQ(seen.size(), 4u) << "seed " << seed;
    }
}

// Each call builds its own arena, so equal orders come from the seed and not from state left by
// the first fight. The second boss attacks at 6, 18, 30, 42, 60 and 72 seconds, so 80 seconds
// compare six draws, two of them after a swap.
TEST(BossRhythm, TheSameSeedFightsTheSameFight) {
    auto fightOf = [](uint32_t seed) {
        BossArena arena({.kind = BossKind::Second, .seed = seed});
        arena.load();
        std::vector<int> order;
        for (const Attack& a : watch(arena, 80.0).attacks)
            order.push_back(a.index);
        return order;
    };
    EXPECT_EQ(fightOf(7), fightOf(7));
}

} // namespace
} // namespace starhop::bosstest
