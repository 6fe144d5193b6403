// The level controller's ways out of a level, for the result screen's and the in-level menu's
// buttons: a scene change at once, or behind the 2 s fade; and, when the game is closed mid-level,
// the attempt count set back so that an unfinished level counts its next entry as a first attempt.
#include "game/level/GameManager.hpp"
#include "game/menus/ProgressKeys.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"

namespace starhop {

namespace {
// How long the fade takes to close over the level before the next scene loads.
constexpr float kFadeSeconds = 2.0f;
} // namespace

void GameManager::ChangeScene(const std::string& cena) {
    if (AudioSource* source = gameManagerSound.get()) source->PlayOneShot(buttons);
    World::current().loadScene(cena);
}

void GameManager::BacktoMenu(const std::string& cena) {
    if (AudioSource* source = gameManagerSound.get()) source->PlayOneShot(buttons);
    BacktoMenuNoLifes(cena);
}

void GameManager::BacktoMenuNoLifes(const std::string& cena) {
    // Leaving from the paused in-level menu: the level plays on under the fade until the load.
    World::current().setPaused(false);
    if (GameObject* fade = transitionGameAnim.get())
        if (auto* animator = fade->getComponent<Animator>()) animator->SetBool("FadeInGame", true);
    // The level plays on under the closing fade; a second press starts a second wait, but the
    // first load ends the level and that wait with it.
    startSequence(Scene(cena));
}

Sequence GameManager::Scene(std::string cena) {
    co_await Wait{kFadeSeconds};
    World::current().loadScene(cena);
}

void GameManager::onApplicationQuit() {
    Store& store = World::current().store();
    // Quit before the goal on a first attempt, or on a level with no best time yet (every boss level):
    // the entry did not count. The quit's own last flush writes it.
    if (jogadas == 1 && !Zorv_MovementPlayer::gameOver) store.setInt(nomeJogadas, 0);
    if (best_float == 0.0f) store.setInt(nomeJogadas, 0);
}

} // namespace starhop
