#pragma once
// The options screen's buttons besides the two volume sliders: the credits (shown for a while, then
// hidden again), the two store links, and the way back behind the fade. The click follows the
// effects slider at once, so the player hears the new volume on the next press.
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"
#include "platform/core/Handle.hpp"

#include <string>

namespace starhop {

class AudioSource;

class OptionsManagerScript : public Behaviour {
public:
    // How long the credits stay up after a press of the credits button.
    static constexpr float kCreditsSeconds = 11.0f;
    // Seconds between the press of a way out and the scene load: the length of the fade.
    static constexpr float kSceneChangeDelay = 2.0f;

    // Scene values.
    Ref<AudioSource> optionsAudioSource;
    SoundRef buttonSound;
    Ref<GameObject> circleTrasition; // its animation flag "fadeIn" closes the fade
    Ref<GameObject> creditsAnim;     // its animation flag "CreditBool" shows the credits

    OptionsManagerScript();

    void update() override;

    void ChangeScene(const std::string& cena);
    void CreditButton();
    void RateUs();
    void MoreGames();

private:
    Sequence Scene(std::string cena);
    void setCreditsShown(bool shown);
};

} // namespace starhop
