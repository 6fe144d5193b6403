// The recorder's file read back by the input parser gives every frame the input it was recorded
// from: joystick values (a held on-screen joystick over the keys), presses, clicks and slider values
// to the last bit, with the run's frame time, length, seed and starting clock.
#include "RunBinary.hpp"

#include "app/InputScript.hpp"
#include "game/level/RunRecorder.hpp"
#include "game/player/ControlButtons.hpp"

#include <gtest/gtest.h>

namespace starhop::test {
namespace {

struct RecordedFrame {
    InputFrame fed;
    PointerControls pointers;
};

TEST(RunRecorder, ItsFileReadsBackAsTheSameControlsFrameByFrame) {
    InputFrame keysRight;
    keysRight.axis = 1.0f;
    InputFrame jumpAndSlide = keysRight;
    jumpAndSlide.controlPresses = {kJumpButton.tag, kSlideButton.tag, kJumpButton.tag};
    PointerControls thumbLeft;
    thumbLeft.joystick = -1.0f;
    PointerControls menu;
    menu.clicks = {"PauseButton", "ResumeButton"};
    menu.sliderValues = {{"MusicSlider", 0.1f + 0.2f}, {"EffectsSlider", 1.0f / 3.0f}};
    std::vector<RecordedFrame> frames = {
        {{}, {}},   {keysRight, {}}, {keysRight, {}}, {jumpAndSlide, {}}, {keysRight, thumbLeft},
        {{}, menu}, {{}, {}}};

    const double frameTime = 1.0 / 144.0;
    const double enteredAt = 0.1 + 0.2; // the game clock when the level was entered, to the last bit
    RunRecorder recorder("Level03", frameTime, 2147483647u, enteredAt);
    for (const auto& f : frames)
        recorder.frame(f.fed, f.pointers);
    InputScript replay = InputScript::parse(recorder.text());

    EXPECT_EQ(replay.frameTime(), frameTime);
    EXPECT_EQ(replay.frames(), long(frames.size()));
    EXPECT_EQ(replay.seed(), 2147483647);
    EXPECT_EQ(replay.startClock(), enteredAt);
    EXPECT_EQ(InputScript::parse(RunRecorder("Level03", frameTime, 1u).text()).startClock(), std::nullopt)
        << "a run from the game's start says nothing of the clock";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        InputFrame back = replay.frame(long(i) + 1);
        const RecordedFrame& f = frames[i];
        EXPECT_EQ(back.axis, f.pointers.joystick.value_or(f.fed.axis)) << "frame " << i + 1;
        EXPECT_EQ(back.controlPresses, f.fed.controlPresses) << "frame " << i + 1;
        EXPECT_EQ(back.clicks, f.pointers.clicks) << "frame " << i + 1;
        EXPECT_EQ(back.sliderValues, f.pointers.sliderValues) << "frame " << i + 1;
    }
}

TEST(RunRecorder, ARunThatCannotBeWrittenLeavesNothingBehind) {
    ScratchDir dir;
    RunRecorder recorder("Level01", 1.0 / 60.0, 1u);
    recorder.frame({}, {});
    std::string path = (dir.path / "no-such-folder" / "run.txt").string();
    EXPECT_FALSE(recorder.save(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_TRUE(recorder.save((dir.path / "run.txt").string()));
    EXPECT_EQ(slurp((dir.path / "run.txt").string()), recorder.text());
}

} // namespace
} // namespace starhop::test
