// Timed sequences: the first step runs inside startSequence, a wait ends on the first frame whose
// game clock reaches it, copies run side by side, and a sequence ends with the object running it.
#include "CoreWorld.hpp"

#include "platform/core/EventLog.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

// The two probes share one object: ScriptedProbe gives a test its hook into each frame's update,
// and SequenceProbe holds the "blink" sequence that the hook starts. The seconds value is the wait
// between the journal's "blink begins" and "blink ends".
json lampScene(float seconds) {
    return {{"objects",
             {{{"name", "Lamp"},
               {"components", {{{"type", "SequenceProbe"}, {"seconds", seconds}}, {{"type", "ScriptedProbe"}}}}}}}};
}

class SequenceTiming : public CoreWorld {
protected:
    // Starts the lamp's blink from inside its update on each of the given frames.
    void blinkOnFrames(std::vector<long> startFrames) {
        // The callback runs during later frames, after this method has returned, so it keeps its
        // own copy of the frame list rather than a reference to it.
        component<ScriptedProbe>("Lamp").onUpdate = [startFrames, this](World& w) {
            if (std::find(startFrames.begin(), startFrames.end(), w.frameCount()) != startFrames.end())
                component<SequenceProbe>("Lamp").startSequence("blink");
        };
    }
};

TEST_F(SequenceTiming, FirstStepRunsInsideStartSequence) {
    load(lampScene(1.5f));
    // No count can be -1, so if the callback never reaches frame 3 the check below fails instead
    // of passing by chance.
    int beginsSeenRightAfter = -1;
    component<ScriptedProbe>("Lamp").onUpdate = [&](World& w) {
        if (w.frameCount() != 3) return;
        component<SequenceProbe>("Lamp").startSequence("blink");
        // The count is taken in the same update, before control goes back to the world, so a 1
        // here can only come from a step that ran within the call above.
        beginsSeenRightAfter = Journal::count("Lamp", "blink begins");
    };
    frames(4);
    EXPECT_EQ(beginsSeenRightAfter, 1);
    EXPECT_EQ(Journal::framesOf("Lamp", "blink begins"), (std::vector<long>{3}));
}

struct WaitCase {
    const char* name;
    double frameTime;
    float seconds;
    // Counted from the frame that starts the sequence: 1.5 seconds at 1/60 is 90 frames, so a
    // start on frame 2 ends on frame 92.
    long framesWaited;
};

class WaitLength : public SequenceTiming, public testing::WithParamInterface<WaitCase> {};

TEST_P(WaitLength, EndsOnTheFirstFrameWhoseClockReachesIt) {
    const WaitCase& c = GetParam();
    // The world has to start with this case's frame time before the scene is loaded into it.
    startWorld(c.frameTime);
    load(lampScene(c.seconds));
    constexpr long kStartFrame = 2;
    blinkOnFrames({kStartFrame});
    // Five frames past the expected end, a wait that ends slightly late, or ends twice, still
    // shows up in the journal as a wrong list.
    frames(int(kStartFrame + c.framesWaited + 5));
    EXPECT_EQ(Journal::framesOf("Lamp", "blink ends"), (std::vector<long>{kStartFrame + c.framesWaited}));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitLength,
    testing::Values(WaitCase{"OneAndAHalfSecondsAtSixtyFrames", 1.0 / 60, 1.5f, 90},
                    WaitCase{"OneAndAHalfSecondsAtThirtyFrames", 1.0 / 30, 1.5f, 45},
                    WaitCase{"OneAndAHalfSecondsAtTenFrames", 0.1, 1.5f, 15},
                    // 0.1f lies a hair above 0.1 and six frames of 1/60 sum a hair off it: still six.
                    WaitCase{"ATenthAtSixtyFrames", 1.0 / 60, 0.1f, 6},
                    WaitCase{"ShorterThanAFrameEndsNextFrame", 1.0 / 60, 0.005f, 1},
                    WaitCase{"ZeroEndsNextFrame", 1.0 / 60, 0.0f, 1}),
    [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(SequenceTiming, CopiesOfOneSequenceRunSideBySide) {
    load(lampScene(1.0f));
    // One second is 60 frames, so the starts on 1, 11 and 21 overlap. If a new start replaced the
    // running copy, the ends on 61 and 71 would be missing.
    blinkOnFrames({1, 11, 21});
    frames(100);
    EXPECT_EQ(Journal::framesOf("Lamp", "blink begins"), (std::vector<long>{1, 11, 21}));
    EXPECT_EQ(Journal::framesOf("Lamp", "blink ends"), (std::vector<long>{61, 71, 81}));
}

TEST_F(SequenceTiming, SequenceEndsWithItsObjectOrItsParent) {
    json blinker = {{"type", "SequenceProbe"}, {"seconds", 1.5f}};
    load({{"objects",
           {{{"name", "Lamp"}, {"components", {blinker}}},
            {{"name", "Post"}, {"children", {{{"name", "Bulb"}, {"components", {blinker}}}}}},
            {{"name", "Twin"}, {"components", {blinker}}}}}});
    // These starts happen outside any frame, while the clock is still 0, so Twin's wait ends on
    // frame 90 and not 91.
    for (const char* name : {"Lamp", "Bulb", "Twin"}) component<SequenceProbe>(name).startSequence("blink");
    frames(30);
    world().destroy(&object("Lamp"));
    // Bulb is not destroyed directly; its sequence has to end because its parent goes. At frame 30
    // all three waits are still running.
    world().destroy(&object("Post"));
    // This runs to frame 150, well past the frame 90 on which Lamp and Bulb would have ended.
    // Twin, left alone, shows that the wait does end when its object lives.
    frames(120);

    EXPECT_EQ(Journal::count("Lamp", "blink ends"), 0);
    EXPECT_EQ(Journal::count("Bulb", "blink ends"), 0);
    EXPECT_EQ(Journal::framesOf("Twin", "blink ends"), (std::vector<long>{90})) << "started before the first frame, at clock 0";
}

TEST_F(SequenceTiming, UnknownNameDoesNothing) {
    load(lampScene(0.5f));
    // Event recording is switched on before the unknown name is tried; otherwise an empty log
    // would prove nothing.
    world().events().enabled = true;
    auto& lamp = component<SequenceProbe>("Lamp");
    lamp.startSequence("no such sequence");
    frames(60);
    EXPECT_TRUE(Journal::of("Lamp").empty());
    EXPECT_TRUE(world().events().events().empty());

    // A real name on the same probe does leave an event, so the silence above came from the name
    // and not from a log that was off.
    lamp.startSequence("blink");
    ASSERT_EQ(world().events().events().size(), 1u);
    EXPECT_EQ(world().events().events()[0].type, "sequence");
    EXPECT_EQ(world().events().events()[0].detail["name"], "blink");
}

} // namespace
} // namespace starhop::core_test
