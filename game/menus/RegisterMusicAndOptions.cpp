/*
 * Registers the background music, the options buttons and the ghost switch for use in scenes, with
 * the music script's shared instance going to s because it is static.
 */
#include "game/menus/RegisterMusicAndOptions.hpp"

#include "game/menus/BGSoundScript.hpp"
#include "game/menus/GhostOption.hpp"
#include "game/menus/OptionsManagerScript.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/ui/Text.hpp"

namespace starhop {

void registerMusicAndOptions(ComponentRegistry& r, StaticFields& s) {
    using B = BGSoundScript;
    r.add<B>("BGSoundScript")
        .field("BGAudioSource", &B::BGAudioSource)
        .field("musicSound", &B::musicSound)
        .field("level_names", &B::level_names);
    s.add("BGSoundScript.instance", &B::instance);

    using O = OptionsManagerScript;
    // ChangeScene is the only handler here that takes a value, the scene to open. RateUs and
    // MoreGames take none, since their addresses come from the settings and not from the scene.
    r.add<O>("OptionsManagerScript")
        .field("optionsAudioSource", &O::optionsAudioSource)
        .field("buttonSound", &O::buttonSound)
        .field("circleTrasition", &O::circleTrasition)
        .field("creditsAnim", &O::creditsAnim)
        .method("ChangeScene", &O::ChangeScene)
        .method("CreditButton", &O::CreditButton)
        .method("RateUs", &O::RateUs)
        .method("MoreGames", &O::MoreGames);

    r.add<GhostOption>("GhostOption")
        .field("label", &GhostOption::label)
        .method("Toggle", &GhostOption::Toggle);
}

} // namespace starhop
