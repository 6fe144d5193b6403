/*
 * Binds the names used in scene data to the members of LevelSelectScript, so that a scene can fill
 * its values and its buttons can call it.
 */
#include "game/menus/RegisterLevelSelect.hpp"

#include "game/menus/LevelSelectScript.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/ui/Text.hpp"

namespace starhop {

void registerLevelSelect(ComponentRegistry& r) {
    using L = LevelSelectScript;
    // The strings are the contract with the scenes: a member can be renamed in C++ as long as its
    // string stays, but a changed string no longer matches scenes that use the old one. Private
    // state such as the star sums and otherAnimExecute is not registered here. The handlers take
    // one argument each, a scene name or an entry number.
    r.add<L>("LevelSelectScript")
        .field("circleTrasition", &L::circleTrasition)
        .field("starsText", &L::starsText)
        .field("textLifes", &L::textLifes)
        .field("keyStars", &L::keyStars)
        .field("textsStars", &L::textsStars)
        .field("textBoss01", &L::textBoss01)
        .field("textBoss02", &L::textBoss02)
        .field("textBoss03", &L::textBoss03)
        .field("starsWarning", &L::starsWarning)
        .field("levelCompleteWarning", &L::levelCompleteWarning)
        .field("keyNumeroJogadas", &L::keyNumeroJogadas)
        .field("cenas", &L::cenas)
        .field("levelSelectAudioSource", &L::levelSelectAudioSource)
        .field("buttonSound", &L::buttonSound)
        .field("missingSceneText", &L::missingSceneText)
        .field("levelEntries", &L::levelEntries)
        .field("keyBestTimes", &L::keyBestTimes)
        .method("SelectSceneLevelOne", &L::SelectSceneLevelOne)
        .method("SelectSceneOtherLevels", &L::SelectSceneOtherLevels)
        .method("SelectBoss01Level", &L::SelectBoss01Level)
        .method("SelectBoss02Level", &L::SelectBoss02Level)
        .method("SelectBoss03Level", &L::SelectBoss03Level)
        .method("ChangeScene", &L::ChangeScene);
}

} // namespace starhop
