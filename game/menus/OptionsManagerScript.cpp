#include "game/menus/OptionsManagerScript.hpp"

#include "game/menus/SliderSoundEffectScript.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/services/OpenAddress.hpp"
#include "platform/services/Settings.hpp"

namespace starhop {

OptionsManagerScript::OptionsManagerScript() {
    // Each press starts its own wait: a second press does not keep the credits up longer than the
    // first press's eleven seconds, and hides them again eleven seconds after itself.
    defineSequence("AnimFalse", [this]() -> Sequence {
        co_await Wait{kCreditsSeconds};
        setCreditsShown(false);
    });
}

void OptionsManagerScript::update() {
    if (AudioSource* source = optionsAudioSource.get())
        source->volume = SliderSoundEffectScript::volumeSoundEffect;
}

void OptionsManagerScript::ChangeScene(const std::string& cena) {
    if (AudioSource* source = optionsAudioSource.get()) source->PlayOneShot(buttonSound);
    if (GameObject* overlay = circleTrasition.get())
        if (auto* animator = overlay->getComponent<Animator>()) animator->SetBool("fadeIn", true);
    World::current().startSequence(*this, "Scene", Scene(cena));
}

Sequence OptionsManagerScript::Scene(std::string cena) {
    co_await Wait{kSceneChangeDelay};
    World::current().loadScene(cena);
}

void OptionsManagerScript::CreditButton() {
    setCreditsShown(true);
    startSequence("AnimFalse");
}

// The store links come from the game's settings; the opener passes only web addresses to the device.
void OptionsManagerScript::RateUs() {
    openAddress(loadSettings(World::current().settings().assetsDir).rateUsAddress);
}

void OptionsManagerScript::MoreGames() {
    openAddress(loadSettings(World::current().settings().assetsDir).moreGamesAddress);
}

void OptionsManagerScript::setCreditsShown(bool shown) {
    if (GameObject* credits = creditsAnim.get())
        if (auto* animator = credits->getComponent<Animator>()) animator->SetBool("CreditBool", shown);
}

} // namespace starhop
