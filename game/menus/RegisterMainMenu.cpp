/*
 * Registers the menu, leaderboard, back key and scene button components in one call. Members that
 * belong to one component go to r under that component's name, while static members, which no
 * single component owns, go to s under a name that starts with their class.
 */
#include "game/menus/RegisterMainMenu.hpp"

#include "game/menus/BackKeyScript.hpp"
#include "platform/core/ui/Button.hpp"
#include "game/menus/LeaderboardOpener.hpp"
#include "game/menus/LeaderboardScreen.hpp"
#include "game/menus/MainMenuScript.hpp"
#include "game/menus/SceneButtonScript.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/ui/Text.hpp"

namespace starhop {

void registerMainMenu(ComponentRegistry& r, StaticFields& s) {
    using M = MainMenuScript;
    r.add<M>("MainMenuScript")
        .field("circleTrasition", &M::circleTrasition)
        .field("starsText", &M::starsText)
        .field("chaveStars", &M::chaveStars)
        .field("menuAudioSource", &M::menuAudioSource)
        .field("buttonSound", &M::buttonSound)
        .method("ChangeScene", &M::ChangeScene)
        .method("botaoRanking", &M::botaoRanking);
    // These two outlive any one menu: they are registered by the address of the variable itself,
    // and MainMenuScript::start refills them from the store each time it runs.
    s.add("MainMenuScript.starsValue", &M::starsValue);
    s.add("MainMenuScript.levelStars", &M::levelStars);

    r.add<LeaderboardOpener>("LeaderboardOpener").field("leaderboardScene", &LeaderboardOpener::leaderboardScene);
    r.add<LeaderboardScreen>("LeaderboardScreen")
        .field("rows", &LeaderboardScreen::rows)
        .field("localBest", &LeaderboardScreen::localBest)
        .field("boardSource", &LeaderboardScreen::boardSource);
    // Static like the menu's star values, so it goes to s and not among the screen's fields above.
    s.add("LeaderboardScreen.requestedLeaderboard", &LeaderboardScreen::requestedLeaderboard);
    r.add<BackKeyScript>("BackKeyScript")
        .field("button", &BackKeyScript::button)
        .field("quitsGame", &BackKeyScript::quitsGame);
    r.add<SceneButtonScript>("SceneButtonScript").method("ChangeScene", &SceneButtonScript::ChangeScene);
}

} // namespace starhop
