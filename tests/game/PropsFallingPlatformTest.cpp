// The platform that gives way: it holds a landed character for one second, then stops being solid
// and sinks at its speed, one frame's step per frame, until about a second's travel below yFinal,
// where it stays. A raised reset flag puts it back at yInicial, solid, for as long as it is up.
#include "PropsScene.hpp"

#include "game/props/Zorv_DownPlataform.hpp"
#include "platform/core/Physics2D.hpp"

#include <gtest/gtest.h>

namespace starhop::propstest {
namespace {

constexpr int kSecond = 60;           // frames
constexpr float kStep = 2.0f / 60.0f; // one frame's sinking at speed -2
constexpr float kClose = 1e-4f;
// The platform rests at y = 0 with its top at 0.25; the character stand-in starts just above.
const json kSinker = {{"yInicial", 0.0f}, {"yFinal", -0.99f}, {"speed", -2}};

bool solidAt(float y) {
    return overlapCircle({0.0f, y}, 0.1f, LayerMask{1u << layerFromName("Ground")});
}

// Runs until the platform starts its first fall step: the frame of the landing.
long runUntilLanded(PropsScene& scene) {
    for (int i = 0; i < 2 * kSecond; ++i) {
        scene.frame();
        long now = scene.world().frameCount();
        if (scene.startsIn(now, "Fall", "Falling") > 0) return now;
    }
    ADD_FAILURE() << "the platform never noticed the landing";
    return -1;
}

float platformY(const PropsScene& scene) {
    return scene.positionOf("Falling").y;
}

TEST(FallingPlatform, HoldsTheCharacterOneSecondThenSinksAtItsSpeedAndLetsItThrough) {
    PropsScene scene;
    scene.load({fallingPlatform("Falling", 0.0f, 0.0f, kSinker), fallingBox("Hero", "Player", 0.0f, 1.0f)});
    long landed = runUntilLanded(scene);
    ASSERT_GT(landed, 0);

    for (int i = 1; i < kSecond; ++i) {
        scene.frame();
        ASSERT_EQ(platformY(scene), 0.0f) << "frame " << i << " after the landing";
    }
    EXPECT_TRUE(solidAt(0.0f));
    EXPECT_NEAR(scene.positionOf("Hero").y, 0.5f, 0.02f) << "standing on it";

    scene.frame(); // one second after the landing
    EXPECT_NEAR(platformY(scene), -kStep, kClose);
    EXPECT_FALSE(solidAt(platformY(scene)));
    for (int i = 0; i < 20; ++i) {
        float before = platformY(scene);
        scene.frame();
        ASSERT_NEAR(platformY(scene), before - kStep, kClose) << "2 units a second";
    }
    scene.frames(kSecond / 2);
    EXPECT_LT(scene.positionOf("Hero").y, platformY(scene) - 0.5f) << "the character fell through";
}

TEST(FallingPlatform, StartsOneFallPerFrameWhileAtOrAboveYFinalAndStopsASecondBelowIt) {
    PropsScene scene;
    scene.load({fallingPlatform("Falling", 0.0f, 0.0f, kSinker), fallingBox("Hero", "Player", 0.0f, 1.0f)});
    long landed = runUntilLanded(scene);
    ASSERT_GT(landed, 0);
    scene.frames(4 * kSecond);

    // At update time the platform is at -(n - 60) / 30 in the n-th frame after the landing, which
    // stays at or above -0.99 up to n = 89; each of those 90 frames starts one fall step.
    for (long f = landed; f <= landed + 89; ++f)
        ASSERT_EQ(scene.startsIn(f, "Fall", "Falling"), 1) << "frame " << f - landed << " after the landing";
    for (long f = landed + 90; f <= scene.world().frameCount(); ++f)
        ASSERT_EQ(scene.startsIn(f, "Fall", "Falling"), 0) << "frame " << f - landed << " after the landing";
    EXPECT_NEAR(platformY(scene), -90 * kStep, 1e-3f) << "2 units below yFinal, a second's travel";

    scene.frames(3 * kSecond);
    EXPECT_NEAR(platformY(scene), -90 * kStep, 1e-3f) << "stopped for good";
    EXPECT_FALSE(solidAt(platformY(scene)));
}

TEST(FallingPlatform, SinksByTheFrameTimeOfTheFrameInWhichTheWaitEnds) {
    PropsScene scene(0.0); // each frame brings its own frame time
    scene.load({fallingPlatform("Falling", 0.0f, 0.0f, kSinker), fallingBox("Hero", "Player", 0.0f, 1.0f)});
    ASSERT_GT(runUntilLanded(scene), 0);
    scene.frames(kSecond - 1);
    // Long enough to end the first wait only: the second one ends a frame later.
    scene.frame(0.02);
    EXPECT_NEAR(platformY(scene), -2.0f * 0.02f, kClose);
}

TEST(FallingPlatform, IgnoresLandingsOfAnythingButTheCharacter) {
    PropsScene scene;
    scene.load(
        {fallingPlatform("Falling", 0.0f, 0.0f, kSinker), fallingBox("Crate", "Untagged", 0.0f, 1.0f)});
    scene.frames(3 * kSecond);
    EXPECT_EQ(platformY(scene), 0.0f);
    EXPECT_NEAR(scene.positionOf("Crate").y, 0.5f, 0.02f);
}

TEST(FallingPlatform, NeverFallsWhenYFinalLiesAboveIt) {
    PropsScene scene;
    scene.load({fallingPlatform("Falling", 0.0f, 0.0f, {{"yInicial", 0.0f}, {"yFinal", 0.5f}, {"speed", -2}}),
                fallingBox("Hero", "Player", 0.0f, 1.0f)});
    scene.frames(3 * kSecond);
    EXPECT_EQ(platformY(scene), 0.0f);
    EXPECT_TRUE(solidAt(0.0f));
}

TEST(FallingPlatform, ItsCreationLowersTheResetFlag) {
    PropsScene scene;
    Zorv_DownPlataform::backPos = true;
    scene.load({fallingPlatform("Falling", 0.0f, 0.0f, kSinker)});
    EXPECT_FALSE(Zorv_DownPlataform::backPos);
}

TEST(FallingPlatform, ResetPutsItBackSolidAndHoldsItThereUntilTheNextCharacterLands) {
    PropsScene scene;
    json nextHero = fallingBox("NextHero", "Player", 2.0f, 1.0f);
    nextHero["active"] = false; // the character recreated after the death
    scene.load({fallingPlatform("Falling", 2.0f, 0.0f, kSinker), fallingBox("Hero", "Player", 2.0f, 1.0f),
                nextHero});
    ASSERT_GT(runUntilLanded(scene), 0);
    scene.frames(4 * kSecond);
    ASSERT_NEAR(platformY(scene), -90 * kStep, 1e-3f);

    Zorv_DownPlataform::backPos = true;
    scene.frame();
    EXPECT_EQ(scene.positionOf("Falling"), (Vec3{2.0f, 0.0f, 0.0f})) << "x kept, y back at yInicial";
    EXPECT_FALSE(scene.script<BoxCollider2D>("Falling").isTrigger);
    scene.frames(2); // the body follows the transform at the next physics step
    EXPECT_TRUE(overlapCircle({2.0f, 0.0f}, 0.1f, LayerMask{1u << layerFromName("Ground")}));
    scene.frames(2 * kSecond);
    EXPECT_EQ(scene.positionOf("Falling"), (Vec3{2.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Zorv_DownPlataform::backPos) << "no shuttling platform takes it down";

    scene.object("NextHero").setActive(true);
    long landedAgain = runUntilLanded(scene);
    ASSERT_GT(landedAgain, 0);
    EXPECT_FALSE(Zorv_DownPlataform::backPos) << "the landing takes the flag down";
    scene.frames(kSecond + 10);
    EXPECT_NEAR(platformY(scene), -11 * kStep, 1e-3f) << "and it gives way again";
}

TEST(FallingPlatform, FallStepsPendingAtTheResetFireOnceEachAndAreUndoneWhileTheFlagIsUp) {
    PropsScene scene;
    scene.load({fallingPlatform("Falling", 0.0f, 0.0f, kSinker), fallingBox("Hero", "Player", 0.0f, 1.0f)});
    ASSERT_GT(runUntilLanded(scene), 0);
    // Gone (as at a death) before the platform turns solid again around it.
    scene.world().destroy(&scene.object("Hero"));
    scene.frames(70); // sinking, with one fall step started in each of the last 60 frames
    ASSERT_NEAR(platformY(scene), -11 * kStep, 1e-3f);

    Zorv_DownPlataform::backPos = true;
    // Each frame resets it in its frame step; the pending step that fires after it in the same frame
    // leaves it one step down, until the next frame's reset.
    for (int i = 0; i < 30; ++i) {
        scene.frame();
        ASSERT_NEAR(platformY(scene), -kStep, kClose) << "frame " << i;
    }
    // The flag goes down with 30 steps still pending: each of them moves it once more, for good.
    Zorv_DownPlataform::backPos = false;
    scene.frames(2 * kSecond);
    EXPECT_NEAR(platformY(scene), -31 * kStep, 1e-3f);
    EXPECT_FALSE(solidAt(platformY(scene)));
}

} // namespace
} // namespace starhop::propstest
