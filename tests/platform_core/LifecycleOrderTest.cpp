// The order in which a script's steps run: awake when its object is created, start before its first
// update, physics steps at 50 Hz whatever the frame rate, and nothing for inactive objects until
// they are switched on.
#include "CoreWorld.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

class LifecycleOrder : public CoreWorld {};

TEST_F(LifecycleOrder, AwakeAtLoadThenStartOnceThenPhysicsStepsBeforeEachUpdate) {
    load({{"objects", {{{"name", "Hero"}, {"components", {{{"type", "LifecycleProbe"}}}}}}}});
    EXPECT_EQ(Journal::of("Hero"), (std::vector<std::string>{"awake"})) << "awake runs while the scene loads";

    // At 1/60 s a frame the time adds up to 0.0167, 0.0333 and 0.05 s, so the 0.02 s steps
    // completed are 0, 1 and 2.
    frames(3);
    // Frame 1 is shorter than a physics step; frames 2 and 3 each complete one.
    EXPECT_EQ(Journal::of("Hero"),
              (std::vector<std::string>{"awake", "start", "update", "fixed", "update", "fixed", "update"}));
}

TEST_F(LifecycleOrder, TemplateCopyIsAwakeOnReturnAndStartsNextFrame) {
    assets.writeTemplate("Crate", {{"name", "Crate"},
                                   {"rotation", {0, 0, 45}},
                                   {"components", {{{"type", "LifecycleProbe"}}}},
                                   {"children", {{{"name", "Lid"}, {"components", {{{"type", "LifecycleProbe"}}}}}}}});
    load({{"objects", json::array()}});
    // This frame leaves 0.0167 s towards a physics step, so the next one completes it and the
    // copy's "fixed" shows up between its start and its first update.
    frames(1);

    GameObject* copy = world().instantiate(world().loadTemplate("Crate"), {2, 3, 0});
    EXPECT_EQ(Journal::of("Crate"), (std::vector<std::string>{"awake"}));
    EXPECT_EQ(Journal::of("Lid"), (std::vector<std::string>{"awake"}));
    EXPECT_EQ(copy->transform().position(), (Vec3{2, 3, 0}));
    // The template is turned by 45 degrees, so zero here shows that its own rotation is dropped.
    EXPECT_EQ(copy->transform().localEulerAngles(), (Vec3{})) << "a copy is placed without rotation";

    frames(1);
    EXPECT_EQ(Journal::of("Crate"), (std::vector<std::string>{"awake", "start", "fixed", "update"}));
    EXPECT_EQ(Journal::count("Lid", "start"), 1);
}

TEST_F(LifecycleOrder, InactiveObjectsWaitUntilSwitchedOnThenAwakeAtOnce) {
    load({{"objects",
           {{{"name", "Sleeper"}, {"active", false}, {"components", {{{"type", "LifecycleProbe"}}}}},
            {{"name", "Nest"},
             {"active", false},
             {"children", {{{"name", "Chick"}, {"components", {{{"type", "LifecycleProbe"}}}}}}}}}}});
    frames(5);
    EXPECT_TRUE(Journal::of("Sleeper").empty());
    EXPECT_TRUE(Journal::of("Chick").empty()) << "a child of an inactive parent is inactive too";

    object("Sleeper").setActive(true);
    // Chick was never switched off itself; switching on its parent is enough to wake it before
    // setActive returns.
    object("Nest").setActive(true);
    EXPECT_EQ(Journal::of("Sleeper"), (std::vector<std::string>{"awake"}));
    EXPECT_EQ(Journal::of("Chick"), (std::vector<std::string>{"awake"}));

    frames(1);
    EXPECT_EQ(Journal::framesOf("Sleeper", "start"), (std::vector<long>{world().frameCount()}));
    EXPECT_EQ(Journal::framesOf("Chick", "update"), (std::vector<long>{world().frameCount()}));
}

TEST_F(LifecycleOrder, SwitchedOffObjectSkipsItsStepsAndResumesWithoutAwakingAgain) {
    load({{"objects", {{{"name", "Hero"}, {"components", {{{"type", "LifecycleProbe"}}}}}}}});
    frames(2);
    object("Hero").setActive(false);
    // The first frame the object sits out. With the count at 2, frames 3 to 7 are skipped, offFrom
    // to offFrom + 4, and frame 8 runs again.
    long offFrom = world().frameCount() + 1;
    frames(5);
    object("Hero").setActive(true);
    frames(1);

    for (long frame : Journal::framesOf("Hero", "update")) EXPECT_TRUE(frame < offFrom || frame > offFrom + 4) << frame;
    for (long frame : Journal::framesOf("Hero", "fixed")) EXPECT_TRUE(frame < offFrom || frame > offFrom + 4) << frame;
    // One awake and one start over both active spells: switching back on resumes the object and
    // does not set it up anew.
    EXPECT_EQ(Journal::count("Hero", "awake"), 1);
    EXPECT_EQ(Journal::count("Hero", "start"), 1);
    EXPECT_EQ(Journal::framesOf("Hero", "update").back(), world().frameCount());
}

// Physics steps at 50 Hz: each frame runs as many 0.02 s steps as its time has completed.
struct StepCase {
    const char* name;
    double forcedFrameTime; // 0: the measured time counts
    double measuredSeconds;
    int frames;
    int totalSteps;
    // The total alone would not notice steps bunched into a few frames, so the smallest and
    // largest number in a single frame are checked as well.
    int fewestPerFrame;
    int mostPerFrame;
};

class FixedSteps : public CoreWorld, public testing::WithParamInterface<StepCase> {};

TEST_P(FixedSteps, RunAtFiftyHertzWhateverTheFrameRate) {
    const StepCase& c = GetParam();
    // Replaces the fixture's world, so it has to come before the load and before taking the probe
    // reference, which would otherwise point into a world that is gone.
    startWorld(c.forcedFrameTime);
    load({{"objects", {{{"name", "Hero"}, {"components", {{{"type", "LifecycleProbe"}}}}}}}});
    auto& probe = component<LifecycleProbe>("Hero");

    // Starts above what a frame here can run, so the first frame sets it.
    int fewest = 1000, most = 0;
    for (int i = 0; i < c.frames; ++i) {
        int before = probe.fixedSteps;
        // Called directly because frames() passes 1/60 as the measured time, and some cases need
        // another.
        world().runFrame(c.measuredSeconds, InputFrame{});
        fewest = std::min(fewest, probe.fixedSteps - before);
        most = std::max(most, probe.fixedSteps - before);
    }
    // Each case ends exactly on a step boundary, as 60 frames of 1/60 s make 50 steps of 0.02 s.
    // Rounding that left the summed time a hair short would show here as one step too few.
    EXPECT_EQ(probe.fixedSteps, c.totalSteps);
    EXPECT_EQ(fewest, c.fewestPerFrame);
    EXPECT_EQ(most, c.mostPerFrame);
}

// At 30 frames a second the first frame brings 0.0333 s, one step with 0.0133 s left over; the
// second makes that 0.0467 s, two steps. The forced case measures 0.25 s a frame yet steps as at
// 1/60 s. The stalled case forces nothing and measures 0.5 s, which is cut to 0.1 s: five steps a
// frame, 20 over four frames instead of 100.
INSTANTIATE_TEST_SUITE_P(
    FrameRates, FixedSteps,
    testing::Values(StepCase{"SixtyFramesASecond", 1.0 / 60, 1.0 / 60, 60, 50, 0, 1},
                    StepCase{"HundredTwentyFramesASecond", 1.0 / 120, 1.0 / 120, 120, 50, 0, 1},
                    StepCase{"FiftyFramesASecond", 1.0 / 50, 1.0 / 50, 50, 50, 1, 1},
                    StepCase{"ThirtyFramesASecond", 1.0 / 30, 1.0 / 30, 30, 50, 1, 2},
                    StepCase{"TenFramesASecond", 0.1, 0.1, 10, 50, 5, 5},
                    StepCase{"ForcedFrameTimeIgnoresTheMeasuredOne", 1.0 / 60, 0.25, 60, 50, 0, 1},
                    StepCase{"StalledFrameCountsAsATenthOfASecond", 0.0, 0.5, 4, 20, 5, 5}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::core_test
