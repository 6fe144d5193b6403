#include "game/menus/LevelSelectScript.hpp"

#include "game/menus/LevelGroups.hpp"
#include "game/menus/MainMenuScript.hpp"
#include "game/menus/ProgressKeys.hpp"
#include "game/menus/SliderSoundEffectScript.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Text.hpp"

namespace starhop {

namespace {
void setLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

void setFlag(const Ref<GameObject>& object, const std::string& flag, bool value) {
    if (GameObject* o = object.get())
        if (auto* animator = o->getComponent<Animator>()) animator->SetBool(flag, value);
}
} // namespace

// ---------------------------------------------------------------- start-up

void LevelSelectScript::start() {
    World& world = World::current();
    Store& store = world.store();
    setLabel(textLifes, "\u221e");
    otherAnimExecute = false;
    numeroJogadas.assign(kLevelEntryCount, 0);
    starCounts.assign(kRegularLevelCount, 0);

    readGroupStars(0, somaBoss01);
    readGroupStars(1, somaBoss02);
    readGroupStars(2, somaBoss03);

    // Only a real entry into a level may create its attempt count: the gates read "never entered"
    // from the key being missing as well as from 0.
    for (int k = 0; k < kLevelEntryCount; ++k)
        numeroJogadas[k] = readProgress(store, keyNumeroJogadas[k], progress::kAttemptCount);

    setLabel(textBoss01, groupSumLabel(somaBoss01, kLevelGroups[0].bossGate));
    setLabel(textBoss02, groupSumLabel(somaBoss02, kLevelGroups[1].bossGate));
    setLabel(textBoss03, groupSumLabel(somaBoss03, kLevelGroups[2].bossGate));

    // Set here only; it stays in force in every scene opened from now on.
    world.targetFrameRate = kTargetFrameRate;
    if (AudioSource* source = levelSelectAudioSource.get())
        source->volume = SliderSoundEffectScript::volumeSoundEffect;
    showEntryLooks();
}

void LevelSelectScript::readGroupStars(int group, int& sum) {
    Store& store = World::current().store();
    const int first = kLevelGroups[group].firstEntry;
    for (int k = first; k < first + kLevelsPerGroup; ++k) {
        const int stars = readProgress(store, keyStars[k], progress::kStarCount);
        setLabel(textsStars[k], starCountLabel(stars));
        starCounts[k] = stars;
        sum += stars;
    }
}

void LevelSelectScript::validate(const SceneCheck& check) const {
    auto atLeast = [&check](const char* field, std::size_t size, int needed, const char* what) {
        if (size < std::size_t(needed))
            check.fail(field, "has " + std::to_string(size) + " entries; it needs " + std::to_string(needed) +
                                  ", one for each " + what);
    };
    atLeast("keyStars", keyStars.size(), kRegularLevelCount, "regular level");
    atLeast("textsStars", textsStars.size(), kRegularLevelCount, "regular level");
    atLeast("keyNumeroJogadas", keyNumeroJogadas.size(), kLevelEntryCount, "level and boss level");
    // The entries' looks are optional, but come whole: one entry per level and a best time for each.
    if (!levelEntries.empty()) {
        atLeast("levelEntries", levelEntries.size(), kLevelEntryCount, "level and boss level");
        atLeast("keyBestTimes", keyBestTimes.size(), kRegularLevelCount, "regular level");
    }
}

// ---------------------------------------------------------------- frame step

void LevelSelectScript::update() {
    World& world = World::current();
    setLabel(starsText, std::to_string(MainMenuScript::starsValue));
    if (missingSceneUntil > 0.0 && world.clock() >= missingSceneUntil) {
        setLabel(missingSceneText, "");
        missingSceneUntil = 0.0;
    }
}

// ---------------------------------------------------------------- entry buttons

void LevelSelectScript::SelectSceneLevelOne(const std::string& cena) {
    playClick();
    openScene(cena);
}

void LevelSelectScript::SelectSceneOtherLevels(int num) {
    if (gatingLevelEntered(num)) {
        playClick();
        openScene(sceneForEntry(num));
    } else if (!otherAnimExecute) {
        showWarning(levelCompleteWarning, "CompleteLevelBool");
    }
}

void LevelSelectScript::SelectBoss01Level(int num) {
    selectBossLevel(num, somaBoss01, kLevelGroups[0].bossGate);
}
void LevelSelectScript::SelectBoss02Level(int num) {
    selectBossLevel(num, somaBoss02, kLevelGroups[1].bossGate);
}
void LevelSelectScript::SelectBoss03Level(int num) {
    selectBossLevel(num, somaBoss03, kLevelGroups[2].bossGate);
}

// The attempt test comes first: a boss whose gating level was never entered asks for that level,
// whatever the group's stars.
void LevelSelectScript::selectBossLevel(int num, int sum, int bossGate) {
    if (!gatingLevelEntered(num)) {
        if (!otherAnimExecute) showWarning(levelCompleteWarning, "CompleteLevelBool");
    } else if (sum >= bossGate) {
        playClick();
        openScene(sceneForEntry(num));
    } else if (!otherAnimExecute) {
        showWarning(starsWarning, "StarsWarningBool");
    }
}

// An entry number outside the table belongs to no level, so nothing it gates can be open.
bool LevelSelectScript::gatingLevelEntered(int num) const {
    return num >= 0 && num < int(numeroJogadas.size()) && numeroJogadas[num] != 0;
}

// Called for entries that passed their gate, so num is a valid entry number.
std::string LevelSelectScript::sceneForEntry(int num) const {
    return num < int(cenas.size()) ? cenas[num] : std::string();
}

void LevelSelectScript::ChangeScene(const std::string& cena) {
    playClick();
    setFlag(circleTrasition, "fadeIn", true);
    World::current().startSequence(*this, "Scene", Scene(cena));
}

// ---------------------------------------------------------------- helpers

void LevelSelectScript::playClick() {
    if (AudioSource* source = levelSelectAudioSource.get()) source->PlayOneShot(buttonSound);
}

// Levels are added to the game a few at a time; an open entry whose level is not there yet tells
// the player so, rather than leaving them on a screen that ignores the press.
void LevelSelectScript::openScene(const std::string& cena) {
    World& world = World::current();
    if (!cena.empty() && world.sceneExists(cena)) {
        world.loadScene(cena);
        return;
    }
    setLabel(missingSceneText, cena.empty() ? std::string("This level is not in the game yet")
                                            : cena + " is not in the game yet - coming soon!");
    missingSceneUntil = world.clock() + kMissingSceneMessageSeconds;
    // A navigation press has faded the screen out by now; lift the fade so the note can be read.
    setFlag(circleTrasition, "fadeIn", false);
}

// No click plays: the warning is the answer to the press.
void LevelSelectScript::showWarning(const Ref<GameObject>& warning, const std::string& flag) {
    setFlag(warning, flag, true);
    otherAnimExecute = true;
    World::current().startSequence(*this, "AnimFalse", AnimFalse(warning, flag));
}

// ---------------------------------------------------------------- timed sequences

Sequence LevelSelectScript::Scene(std::string cena) {
    co_await Wait{kSceneChangeDelay};
    openScene(cena);
}

Sequence LevelSelectScript::AnimFalse(Ref<GameObject> warning, std::string flag) {
    co_await Wait{kWarningSeconds};
    otherAnimExecute = false;
    setFlag(warning, flag, false);
}

} // namespace starhop
