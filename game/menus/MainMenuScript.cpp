#include "game/menus/MainMenuScript.hpp"

#include "game/menus/ProgressKeys.hpp"
#include "game/menus/SliderSoundEffectScript.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Text.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/Settings.hpp"

#include <algorithm>

namespace starhop {

int MainMenuScript::starsValue = 0;
std::vector<int> MainMenuScript::levelStars(MainMenuScript::kLevelCount, progress::kStarRecord.defaultValue);

void MainMenuScript::awake() {
    // Every opening of the menu makes the game services the active social platform again.
    GameServices* services = GameServices::active();
    if (!services) return;
    services->setDebugLogging(true);
    services->activate();
}

void MainMenuScript::start() {
    // A silent sign-in: only a player known on this device gets in, and nothing waits for the answer.
    if (GameServices* services = GameServices::active()) services->authenticate(true, [](bool) {});

    Store& store = World::current().store();
    levelStars.assign(kLevelCount, progress::kStarRecord.defaultValue);
    starsValue = readProgress(store, progress::kStarsTotal.name, progress::kStarsTotal.kind);
    const std::size_t named = std::min<std::size_t>(kLevelCount, chaveStars.size());
    for (std::size_t i = 0; i < named; ++i)
        levelStars[i] = readProgress(store, chaveStars[i], progress::kStarRecord);

    SliderSoundEffectScript::volumeSoundEffect =
        readProgress(store, progress::kEffectsVolume.name, progress::kEffectsVolume.kind);
    // The click keeps the volume in force when the menu opened.
    if (AudioSource* source = menuAudioSource.get()) source->volume = SliderSoundEffectScript::volumeSoundEffect;
}

void MainMenuScript::update() {
    if (Text* label = starsText.get()) label->text = std::to_string(starsValue);
}

void MainMenuScript::ChangeScene(const std::string& cena) {
    if (AudioSource* source = menuAudioSource.get()) source->PlayOneShot(buttonSound);
    if (GameObject* overlay = circleTrasition.get())
        if (auto* animator = overlay->getComponent<Animator>()) animator->SetBool("fadeIn", true);
    // Started under its name so that runs and tests can see the pending scene change.
    World::current().startSequence(*this, "Scene", Scene(cena));
}

Sequence MainMenuScript::Scene(std::string cena) {
    co_await Wait{kSceneChangeDelay};
    World::current().loadScene(cena);
}

void MainMenuScript::botaoRanking() {
    GameServices* services = GameServices::active();
    if (!services) return;
    // Signed out, the press only asks the player to sign in; a later press finds them signed in.
    if (!services->isAuthenticated()) {
        services->authenticate(false, [](bool) {});
        return;
    }
    services->showLeaderboard(loadSettings(World::current().settings().assetsDir).leaderboardId);
}

} // namespace starhop
