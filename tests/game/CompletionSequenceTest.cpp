// The goal's result sequence step by step: at once the result texts and the end of the controls;
// 1.5 s later the level is cleared with bursts (water without), and the banner and fanfare come;
// 2 s after that the stars, and only then is anything about them stored.
#include "CompletionLevel.hpp"

#include "game/level/GameManager.hpp"
#include "platform/core/anim/Animator.hpp"

#include <gtest/gtest.h>

namespace starhop::completiontest {
namespace {

// What must be true at a given number of seconds after the goal frame.
struct Step {
    double after;
    bool cleared;
    bool bannerUp;
    bool starsIn;

    friend void PrintTo(const Step& s, std::ostream* out) { *out << s.after << " s after the goal"; }
};

// The rows at 1.48 and 3.48 sit just before a change and those at 1.5 and 3.5 on it, so a step
// that comes early or late fails. Keep the times ascending, because runUntil only moves forward.
constexpr Step kSteps[] = {
    {0.0, false, false, false}, {1.48, false, false, false}, {1.5, true, true, false},
    {3.48, true, true, false},  {3.5, true, true, true},
};

class ResultSequence : public testing::Test {
protected:
    // A run of 2.5 s is under the three-star time of 3.0. The goal frame is kept because every
    // wait below is counted from it.
    void SetUp() override {
        level.load("Level05");
        goal = level.finishAt(2.5);
    }
    // Counts all fanfares recorded so far, so one that plays again in a later step is caught too.
    int fanfares() {
        int n = 0;
        for (const auto& event : level.play().eventsOf("sound"))
            if (event.detail["clip"] == "fanfare") ++n;
        return n;
    }
    bool banner() {
        GameObject* banner = level.object("Banner");
        return banner && banner->activeSelf();
    }
    CompletionPlay level;
    long goal = 0;
};

TEST_F(ResultSequence, FollowsItsTimetable) {
    // These checks come before any further frame is played, so they describe the goal frame
    // itself.
    EXPECT_FALSE(GameManager::gameover_booleana) << "the request is taken at once";
    EXPECT_EQ(level.play().eventsOf("sequence").back().detail["name"], "GameOver");
    EXPECT_EQ(level.play().count("CanvasJoystickTag"), 0) << "the controls go with the goal";
    EXPECT_FALSE(level.object("Menu")->activeSelf()) << "the in-level menu closes";
    EXPECT_EQ(level.text("current"), "02:500");

    for (const Step& step : kSteps) {
        // The first row adds no frames and so checks the goal frame again.
        level.runUntil(goal + level.play().framesIn(step.after));
        SCOPED_TRACE(testing::Message() << step.after << " s after the goal");
        EXPECT_EQ(level.object("Crate") == nullptr, step.cleared);
        EXPECT_EQ(level.object("Lamp") == nullptr, step.cleared);
        EXPECT_EQ(level.object("Pool") == nullptr, step.cleared);
        EXPECT_EQ(banner(), step.bannerUp);
        EXPECT_EQ(fanfares(), step.bannerUp ? 1 : 0) << "the fanfare, once";
        EXPECT_EQ(level.storedInt(kCountKey).has_value(), step.starsIn);
        // The first picture is enough as a sign, since even a one-star result lights it.
        EXPECT_EQ(level.starPictures()[0], step.starsIn ? "star" : "star_dark");
    }
    EXPECT_TRUE(level.object("Banner")->getComponent<Animator>()->GetBool("gameOverAnim"));
}

TEST_F(ResultSequence, LeavesABurstWhereEachClearedObjectStoodExceptWater) {
    level.runUntil(goal + level.play().framesIn(1.5));
    std::vector<Vec2> bursts;
    for (const auto& object : level.world().objects())
        if (object->name() == "ClearBurst") bursts.push_back(object->transform().position().xy());
    // Comparing the whole list checks the place as well as the number: a burst off the lamp's
    // position, or a second one of this name, fails.
    EXPECT_EQ(bursts, std::vector<Vec2>{kLamp}) << "the lamp leaves a burst, the pool none";

    level.runUntil(goal + level.play().framesIn(3.0));
    EXPECT_EQ(level.object("ClearBurst"), nullptr) << "the burst removes itself";
}

// Plays to 4.0 s, past the last step at 3.5 s, so a second start anywhere in the sequence would be
// counted.
TEST_F(ResultSequence, RunsOncePerGoal) {
    level.runUntil(goal + level.play().framesIn(4.0));
    int started = 0;
    for (const auto& event : level.play().eventsOf("sequence"))
        if (event.detail["name"] == "GameOver") ++started;
    EXPECT_EQ(started, 1);
}

} // namespace
} // namespace starhop::completiontest
