// Pause as the player meets it: the window losing the focus (or the phone sending the game to the
// background) and the Back key open the in-level menu over a dimmed level with the touch controls
// put away, and the level stands still until Resume; Back on the main menu leaves the game at once
// and on the level select goes back to the main menu.
#include "GamePlay.hpp"

#include "app/SystemEvents.hpp"
#include "game/level/GameManager.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/ui/Button.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

namespace starhop::gametest {
namespace {

// The events go through SDL's own queue, the way the window reads them.
class SystemEventQueue : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    static InputFrame inputAfter(SDL_Event event) {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        InputFrame input;
        for (SDL_Event e; SDL_PollEvent(&e);)
            readSystemEvent(e, input);
        return input;
    }
    static SDL_Event windowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    static SDL_Event keyDown(SDL_Scancode scancode, SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = scancode;
        e.key.keysym.sym = key;
        return e;
    }
    static SDL_Event phoneBack() { return keyDown(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK); }

    // Level01 after a second of running to the right.
    void playLevel01() {
        play.loadAssetScene("Level01");
        play.setJoystick(1.0f);
        play.frames(60);
    }
    GameObject* shown(const std::string& name) { return play.world().findByName(name); }
    float clock() { return play.level().runClock(); }
    float characterX() { return play.character().gameObject().transform().position().x; }

    GamePlay play;
};

TEST_F(SystemEventQueue, LosingTheFocusPausesTheLevelUnderTheMenu) {
    playLevel01();
    GameObject* controls = play.world().findWithTag("CanvasJoystickTag");
    ASSERT_NE(controls, nullptr);
    const float clockBefore = clock(), xBefore = characterX();

    play.frame(inputAfter(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
    play.frames(120); // two seconds away from the game, the joystick still held

    EXPECT_TRUE(play.world().paused());
    EXPECT_FLOAT_EQ(clock(), clockBefore) << "the run clock went on while the player was away";
    EXPECT_FLOAT_EQ(characterX(), xBefore) << "the character went on running";
    EXPECT_NE(shown("PausePanel"), nullptr);
    EXPECT_NE(shown("PauseDim"), nullptr) << "the level is not dimmed";
    EXPECT_FALSE(controls->activeSelf()) << "the touch controls stay over the menu";
    EXPECT_EQ(shown("PauseButton"), nullptr);

    // Coming back leaves the menu up: the player resumes when ready.
    play.frame(inputAfter(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)));
    EXPECT_TRUE(play.world().paused());
    shown("ResumeButton")->getComponent<Button>()->click();
    play.frames(30);
    EXPECT_FALSE(play.world().paused());
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_EQ(shown("PauseDim"), nullptr);
    EXPECT_GT(clock(), clockBefore);
    EXPECT_GT(characterX(), xBefore);
}

TEST_F(SystemEventQueue, GoingToTheBackgroundPausesTheLevel) {
    playLevel01();
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    play.frame(inputAfter(background));
    EXPECT_TRUE(play.world().paused());
    EXPECT_NE(shown("PausePanel"), nullptr);
}

TEST_F(SystemEventQueue, BackOpensTheInLevelMenuAndBackAgainResumes) {
    playLevel01();
    play.frame(inputAfter(phoneBack()));
    EXPECT_TRUE(play.world().paused());
    EXPECT_NE(shown("PausePanel"), nullptr);
    EXPECT_FALSE(play.world().quitRequested()) << "Back in a level pauses, it does not quit";

    play.frame(inputAfter(keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)));
    EXPECT_FALSE(play.world().paused());
    EXPECT_EQ(shown("PausePanel"), nullptr);
}

TEST_F(SystemEventQueue, BackOnTheMainMenuLeavesTheGameWithoutAsking) {
    play.loadAssetScene("MainMenu");
    play.frame();
    play.frame(inputAfter(keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)));
    EXPECT_TRUE(play.world().quitRequested());
}

TEST_F(SystemEventQueue, BackOnTheLevelSelectGoesToTheMainMenu) {
    play.loadAssetScene("LevelSelect");
    play.frame();
    play.frame(inputAfter(phoneBack()));
    play.frames(GamePlay::framesIn(2.5)); // the fade
    EXPECT_EQ(play.world().activeSceneName(), "MainMenu");
    EXPECT_FALSE(play.world().quitRequested());
}

} // namespace
} // namespace starhop::gametest
