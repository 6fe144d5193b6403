// The best run's ghost: a completion with a new best time keeps the run's input and its track of
// poses, a slower one keeps the earlier best's, and the next visit shows a bodiless translucent copy
// of the character at the track's pose for each frame of the run clock. A stored track that is not
// one the game wrote gives no ghost and one stderr line; the options can switch ghosts off.
#include "CompletionLevel.hpp"

#include "game/level/BestRunGhost.hpp"
#include "game/level/GameManager.hpp"
#include "game/menus/ProgressKeys.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/store/Compression.hpp"

#include <gtest/gtest.h>

namespace starhop::completiontest {
namespace {

constexpr double kBestRun = 2.5;
const std::string kTrackKey = bestRunTrackKey(kBestKey);
const std::string kInputKey = bestRunInputKey(kBestKey);

class BestRunGhost : public testing::Test {
protected:
    // Plays the level to the goal at the given time, walking right for the first second, and waits
    // for the stars; returns where the character stood on each frame of the run clock.
    std::vector<Vec2> completeAt(double runTime) {
        level.load("Level05");
        std::vector<Vec2> poses;
        level.play().setJoystick(1.0f);
        const int walking = level.play().framesIn(1.0);
        for (int i = 0; i < walking; ++i) {
            level.play().frame();
            poses.push_back(level.play().character()->transform().position().xy());
        }
        level.play().setJoystick(0.0f);
        const long goal = level.finishAt(runTime - 1.0);
        level.runUntil(goal + level.play().framesIn(3.5));
        return poses;
    }
    GameObject* ghost() { return level.object("BestRunGhost"); }
    GhostTrack storedTrack() {
        std::string why;
        auto text = store::unpackBytes(*level.store().getBlob(kTrackKey), 1 << 24, why);
        auto track = readGhostTrack(text.value_or(""), why);
        if (!track) throw std::logic_error("the stored track is unreadable: " + why);
        return *track;
    }

    CompletionPlay level;
};

TEST_F(BestRunGhost, ANewBestKeepsTheRunAndItsTrack) {
    EXPECT_EQ(level.store().getBlob(kTrackKey), std::nullopt);
    completeAt(kBestRun);
    ASSERT_TRUE(level.store().getBlob(kInputKey).has_value());
    std::string why;
    const auto input = store::unpackBytes(*level.store().getBlob(kInputKey), 1 << 20, why);
    ASSERT_TRUE(input.has_value()) << why;
    EXPECT_NE(input->find("joystick 1"), std::string::npos) << "the walk is in the recorded input";
    EXPECT_EQ(long(storedTrack().size()), level.play().level().runClockFrames());
}

TEST_F(BestRunGhost, IsDrawnAtTheBestRunsPoseOnEachClockFrame) {
    const std::vector<Vec2> best = completeAt(kBestRun);
    level.load("Level05");
    GameObject* shown = ghost();
    ASSERT_NE(shown, nullptr);
    const GameManager& manager = level.play().level();
    for (std::size_t i = 0; i < best.size(); ++i) {
        level.play().frame();
        ASSERT_EQ(manager.runClockFrames(), long(i) + 1);
        ASSERT_EQ(shown->transform().position().xy(), best[i]) << "clock frame " << i;
    }
    // The character stood still meanwhile: the ghost is a picture, not the player.
    EXPECT_NE(level.play().character()->transform().position().xy(), best.back());

    ASSERT_EQ(shown->components().size(), 1u) << "a picture only: no body, no collider, no script";
    const auto* picture = shown->getComponent<SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    const auto* own = level.play().character()->getComponent<SpriteRenderer>();
    EXPECT_EQ(picture->color.a, 102) << "translucent";
    EXPECT_LT(picture->order, own->order) << "under the character";
    EXPECT_EQ(picture->sprite.name, storedTrack()[best.size() - 1].sprite);
}

TEST_F(BestRunGhost, ASlowerRunKeepsTheEarlierBest) {
    completeAt(kBestRun);
    const auto track = level.store().getBlob(kTrackKey);
    const auto input = level.store().getBlob(kInputKey);
    completeAt(kBestRun + 1.0);
    EXPECT_EQ(level.store().getBlob(kTrackKey), track);
    EXPECT_EQ(level.store().getBlob(kInputKey), input);
    completeAt(kBestRun - 0.5);
    EXPECT_NE(level.store().getBlob(kTrackKey), track) << "a faster run replaces the ghost";
}

TEST_F(BestRunGhost, IsNotShownWhenSwitchedOff) {
    completeAt(kBestRun);
    level.store().setInt(progress::kGhostShown.name, 0);
    level.load("Level05");
    EXPECT_EQ(ghost(), nullptr);
}

struct HostileTrack {
    const char* what;
    std::string bytes;
};

class BestRunGhostRefused : public testing::TestWithParam<HostileTrack> {};

TEST_P(BestRunGhostRefused, LeavesTheLevelWithoutAGhostAndSaysSoOnce) {
    CompletionPlay level;
    level.store().setBlob(kTrackKey, GetParam().bytes);
    testing::internal::CaptureStderr();
    level.load("Level05");
    level.play().frames(10);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(level.object("BestRunGhost"), nullptr);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("no ghost"), std::string::npos) << said;
    EXPECT_EQ(level.play().level().runClockFrames(), 10) << "the level plays on";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BestRunGhostRefused,
    testing::Values(HostileTrack{"garbage", "not packed at all"},
                    HostileTrack{"not_a_track", store::packBytes("hello\n1 2 0 idle\n")},
                    HostileTrack{"nan_position", store::packBytes("ghost 1\nnan 2 0 idle\n")},
                    HostileTrack{"bad_facing", store::packBytes("ghost 1\n1 2 7 idle\n")},
                    HostileTrack{"extra_words", store::packBytes("ghost 1\n1 2 0 idle more\n")},
                    HostileTrack{"huge_claim", std::string("\xff\xff\xff\x7f", 4) + "x"}),
    [](const testing::TestParamInfo<HostileTrack>& info) { return std::string(info.param.what); });

} // namespace
} // namespace starhop::completiontest
