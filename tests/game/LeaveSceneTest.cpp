// Leaving a level by its buttons: at once, or behind the 2 s fade with or without the click; the
// level plays on under the fade, and a second press in that time does not load the scene twice. The
// shipped levels bind their in-level menu and result screen buttons to these ways out.
#include "CompletionLevel.hpp"
#include "tests/app/RunBinary.hpp"

#include "game/level/GameManager.hpp"
#include "game/player/ControlButtons.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Button.hpp"
#include "platform/core/ui/Image.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace starhop::completiontest {
namespace {

// Counts the logged events of one type whose detail holds the given value under the key. An event
// without that key reads as an empty string, so it is not counted when a non-empty value is asked
// for.
int countOf(flowtest::FlowScene& play, const std::string& type, const std::string& key,
            const std::string& value) {
    int n = 0;
    for (const auto& event : play.eventsOf(type))
        if (event.detail.value(key, "") == value) ++n;
    return n;
}

// False has two meanings here: the flag is not set, or no object named "Fade" was found. An object
// that is found must carry an Animator, as the pointer is used unchecked.
bool fadeClosing(World& world) {
    GameObject* fade = world.findByName("Fade");
    return fade && fade->getComponent<Animator>()->GetBool("FadeInGame");
}

// A scene with no objects is enough for these tests, which look only at the active scene's name
// and the load events. It has to be written before the button that opens it is pressed.
void writeEmptyScene(flowtest::FlowScene& play, const std::string& name) {
    play.assets().write("scenes/" + name + ".json", json{{"scene", name}, {"objects", json::array()}}.dump());
}

// One row per way out: the GameManager method to call, the click sounds expected, whether the fade
// starts, and the seconds until the new scene is active.
struct WayOut {
    const char* name;
    void (GameManager::*leave)(const std::string&);
    int clicks;
    bool fades;
    double delay;

    // GoogleTest finds this by argument lookup and prints the row's name in failures instead of
    // its raw bytes.
    friend void PrintTo(const WayOut& w, std::ostream* out) { *out << w.name; }
};

class LeavingTheLevel : public testing::TestWithParam<WayOut> {
protected:
    void SetUp() override {
        level.load("Level05");
        writeEmptyScene(level.play(), "Elsewhere");
        level.play().frames(10);
    }
    CompletionPlay level;
};

TEST_P(LeavingTheLevel, LoadsTheNamedSceneAfterItsDelay) {
    const WayOut& way = GetParam();
    (level.play().level().*way.leave)("Elsewhere");
    // No frame runs between the call and this line, so the delay is counted from the frame of the
    // press. The two checks below likewise demand that the click and the fade flag come from the
    // call itself, not from a later update.
    const long pressed = level.world().frameCount();
    EXPECT_EQ(countOf(level.play(), "sound", "clip", "click"), way.clicks);
    EXPECT_EQ(fadeClosing(level.world()), way.fades);

    const float clockAtPress = level.play().level().runClock();
    // Pins the load to an exact frame from both sides. If 2.0 s is 120 frames, the level must
    // still be active at pressed + 119 and gone at pressed + 120. A way out without delay has no
    // earlier frame to look at.
    if (way.delay > 0.0) {
        level.runUntil(pressed + level.play().framesIn(way.delay) - 1);
        EXPECT_EQ(level.world().activeSceneName(), "Level05");
        EXPECT_GT(level.play().level().runClock(), clockAtPress) << "the level plays on under the fade";
    }
    // Even with no delay one frame has to run before the new scene is expected, hence at least 1
    // where framesIn gives 0.
    level.runUntil(pressed + std::max(1, level.play().framesIn(way.delay)));
    EXPECT_EQ(level.world().activeSceneName(), "Elsewhere");
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingTheLevel,
                         testing::Values(WayOut{"ChangeScene", &GameManager::ChangeScene, 1, false, 0.0},
                                         WayOut{"BacktoMenu", &GameManager::BacktoMenu, 1, true, 2.0},
                                         WayOut{"BacktoMenuNoLifes", &GameManager::BacktoMenuNoLifes, 0, true,
                                                2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second press comes 0.5 s after the first, so a load of its own would be due at 2.5 s.
// Running to 4 s leaves time for it to show up in the count.
TEST(LeavingTheLevelTwice, ClicksTwiceButLoadsOnce) {
    CompletionPlay level;
    level.load("Level05");
    writeEmptyScene(level.play(), "Elsewhere");
    level.play().level().BacktoMenu("Elsewhere");
    const long first = level.world().frameCount();
    level.play().frames(level.play().framesIn(0.5));
    level.play().level().BacktoMenu("Elsewhere");
    level.runUntil(first + level.play().framesIn(4.0));

    EXPECT_EQ(countOf(level.play(), "sound", "clip", "click"), 2);
    EXPECT_EQ(countOf(level.play(), "scene_load", "scene", "Elsewhere"), 1);
}

// ---- the shipped first level's buttons

class ShippedLevelButtons : public testing::Test {
protected:
    void SetUp() override {
        // The level and the scenes its buttons open, by name, in the tests' assets.
        play().assets().write("scenes/Level01.json",
                              test::slurp(std::string(STARHOP_ASSETS_DIR) + "/scenes/Level01.json"));
        for (const char* scene : {"Level02", "LevelSelect"})
            writeEmptyScene(play(), scene);
        play().world().loadSceneNow("Level01");
        play().frames(5);
    }
    flowtest::FlowScene& play() { return level.play(); }
    // Calls the button directly, without a pointer event. The ASSERT leaves only this helper:
    // after a missing button the calling test carries on with its next line.
    void click(const std::string& buttonName) {
        GameObject* button = play().world().findByName(buttonName);
        ASSERT_NE(button, nullptr) << buttonName << " is not shown";
        button->getComponent<Button>()->click();
    }
    // Relies on findByName passing over objects that are not active, so a hidden panel counts as
    // not shown although it is in the scene.
    bool shown(const std::string& name) { return play().world().findByName(name) != nullptr; }
    // Plays on until the scene has changed, at most a few seconds.
    std::string sceneAfterLeaving() {
        // The 3 s limit outlasts the 2 s fade. If nothing loads, the result is still "Level01",
        // and the caller's comparison fails instead of the loop hanging.
        for (int i = 0; i < play().framesIn(3.0) && play().world().activeSceneName() == "Level01"; ++i)
            play().frame();
        return play().world().activeSceneName();
    }
    CompletionPlay level;
};

TEST_F(ShippedLevelButtons, ThePauseButtonOpensTheMenuAndResumeClosesIt) {
    EXPECT_FALSE(shown("PausePanel"));
    click("PauseButton");
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_FALSE(shown("PauseButton"));
    click("ResumeButton");
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_TRUE(shown("PauseButton"));
}

TEST_F(ShippedLevelButtons, TheOpenMenuHoldsTheClockAndTheCharacterUntilResumed) {
    World& world = play().world();
    auto* controller = world.findWithTag("GameController")->getComponent<GameManager>();
    // The joystick stays pushed through the pause. The character would therefore move if the menu
    // did not hold it, and it runs on after the resume with no new input.
    play().setJoystick(1.0f);
    play().frames(10);
    click("PauseButton");
    const float clock = controller->runClock();
    const float x = world.findWithTag("Player")->transform().position().x;
    InputFrame jump;
    jump.controlPresses = {kJumpButton.tag};
    play().frame(jump);
    play().frames(30);
    // Exact equality is meant: over the 31 paused frames neither the clock nor the position may
    // change at all.
    EXPECT_EQ(controller->runClock(), clock);
    EXPECT_EQ(world.findWithTag("Player")->transform().position().x, x);
    EXPECT_FLOAT_EQ(world.findWithTag("Player")->getComponent<Rigidbody2D>()->velocity().y, 0.0f)
        << "the jump button does nothing while paused";
    click("ResumeButton");
    play().frames(10);
    EXPECT_GT(controller->runClock(), clock);
    EXPECT_GT(world.findWithTag("Player")->transform().position().x, x);
}

TEST_F(ShippedLevelButtons, TheMenuLeavesForTheLevelSelectBehindTheFade) {
    click("PauseButton");
    click("LevelsButton");
    EXPECT_TRUE(fadeClosing(play().world()));
    EXPECT_EQ(sceneAfterLeaving(), "LevelSelect");
}

TEST_F(ShippedLevelButtons, TheResultScreenShowsTheRunAndItsNextButtonOpensTheNextLevel) {
    EXPECT_FALSE(shown("ResultScreen"));
    GameObject* portal = play().world().findByName("GoalPortal");
    play().moveCharacterTo(portal->transform().position().xy());
    play().frame();
    // Taken after the frame that follows the move onto the portal; the 1.5 s and 3.6 s marks below
    // count from here.
    const long goal = play().world().frameCount();
    EXPECT_FALSE(shown("PauseButton")) << "the in-level menu goes at the goal";

    level.runUntil(goal + play().framesIn(1.5));
    EXPECT_TRUE(shown("ResultScreen"));
    EXPECT_FALSE(shown("NextButton")) << "the buttons wait for the stars";
    // The buttons come with the stars, as the banner's clip reaches them.
    level.runUntil(goal + play().framesIn(3.6));
    EXPECT_EQ(level.text("DeathsValue"), "0");
    EXPECT_EQ(level.text("BestValue"), level.text("TimeValue")) << "a first run is the best";
    EXPECT_EQ(level.object("Star0")->getComponent<Image>()->sprite.name, "star");

    click("NextButton");
    EXPECT_EQ(sceneAfterLeaving(), "Level02");
}

// ---- a new level made as a copy of the first: its buttons follow the copy, not the original

class CopiedLevelButtons : public testing::Test {
protected:
    // Level01's file saved as Level07, with the scenes its buttons may open beside it.
    void open(std::vector<const char*> otherScenes) {
        // Only the file name differs from the original, so a button that still follows the name
        // Level01 ends up in a different scene than one that follows the copy.
        play().assets().write("scenes/Level07.json",
                              test::slurp(std::string(STARHOP_ASSETS_DIR) + "/scenes/Level01.json"));
        for (const char* scene : otherScenes)
            writeEmptyScene(play(), scene);
        play().world().loadSceneNow("Level07");
        play().frames(5);
    }
    flowtest::FlowScene& play() { return level.play(); }
    // Clicks a button of the result screen or the menu (by the group it sits in, as both have a
    // RetryButton), shown or not yet, and plays until a scene has loaded.
    std::string sceneAfterClicking(const std::string& group, const std::string& buttonName) {
        GameObject* button = nullptr;
        // Walks the whole object list because the buttons may still be hidden, and matches the
        // direct parent's name to tell the two RetryButtons apart. Root objects have no parent and
        // are skipped.
        for (const auto& candidate : play().world().objects()) {
            Transform* up = candidate->transform().parent();
            if (candidate->name() == buttonName && up && up->gameObject().name() == group) button = candidate.get();
        }
        EXPECT_NE(button, nullptr) << group << "/" << buttonName;
        // EXPECT_NE does not stop the function, and ASSERT cannot be used where a value is
        // returned, so the null case leaves by hand.
        if (!button) return "";
        // Load events are counted because a retry opens Level07 from Level07, where the active
        // scene's name would show no change.
        const std::size_t loadsBefore = play().eventsOf("scene_load").size();
        button->getComponent<Button>()->click();
        for (int i = 0; i < play().framesIn(3.0) && play().eventsOf("scene_load").size() == loadsBefore; ++i)
            play().frame();
        // This text matches no scene name, so the caller's check fails and its message tells what
        // happened.
        if (play().eventsOf("scene_load").size() == loadsBefore) return "no scene loaded";
        return play().world().activeSceneName();
    }
    CompletionPlay level;
};

// Level01 is present so that a button bound to the original would really open it and be caught by
// name. The second click acts on the freshly loaded copy left by the first.
TEST_F(CopiedLevelButtons, RetryOpensTheCopyAgainFromTheResultScreenAndTheMenu) {
    open({"Level01", "Level08", "LevelSelect"});
    ASSERT_EQ(play().world().activeSceneName(), "Level07") << "a level is named by its file";
    EXPECT_EQ(sceneAfterClicking("ResultButtons", "RetryButton"), "Level07");
    EXPECT_EQ(sceneAfterClicking("PausePanel", "RetryButton"), "Level07");
}

// Level02, the original's next level, is there as the wrong answer; Level08 is the right one.
TEST_F(CopiedLevelButtons, NextOpensTheLevelAfterTheCopy) {
    open({"Level02", "Level08", "LevelSelect"});
    EXPECT_EQ(sceneAfterClicking("ResultButtons", "NextButton"), "Level08");
}

// Level08 is left out on purpose, while Level02 stays available as the wrong way to go on.
TEST_F(CopiedLevelButtons, NextGoesToTheLevelSelectWhileTheFollowingLevelIsNotInTheGame) {
    open({"Level02", "LevelSelect"});
    EXPECT_EQ(sceneAfterClicking("ResultButtons", "NextButton"), "LevelSelect");
}

TEST_F(CopiedLevelButtons, LevelsOpensTheLevelSelectFromTheResultScreenAndTheMenu) {
    open({"LevelSelect"});
    EXPECT_EQ(sceneAfterClicking("ResultButtons", "MenuButton"), "LevelSelect");
    // The first click has left the copy, so it is loaded again. The empty list writes no further
    // scenes, as the LevelSelect file from the first call is still in the assets.
    open({});
    EXPECT_EQ(sceneAfterClicking("PausePanel", "LevelsButton"), "LevelSelect");
}

} // namespace
} // namespace starhop::completiontest
