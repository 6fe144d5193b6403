#pragma once
// The level select: shows every regular level's stars, each group's star sum against the sum that
// opens its boss level, and the star total; opens an entry when the level gating it has been
// entered (and, for a boss, when its group has the stars), and otherwise shows one warning at a
// time for 11 seconds. It is also where the game settles on 60 frames a second.
#include "game/menus/LevelEntryLook.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"
#include "platform/core/Handle.hpp"

#include <string>
#include <vector>

namespace starhop {

class AudioSource;
class Text;

class LevelSelectScript : public Behaviour {
public:
    // How long a warning stays up; new warnings wait for it.
    static constexpr float kWarningSeconds = 11.0f;
    // Seconds between a navigation press and the scene load, the length of the fade.
    static constexpr float kSceneChangeDelay = 2.0f;
    // How long the note about a level that is not in the game yet stays up.
    static constexpr float kMissingSceneMessageSeconds = 3.0f;
    // The phone's refresh rate: smooth motion without draining the battery on faster screens.
    static constexpr int kTargetFrameRate = 60;

    // Scene values.
    Ref<GameObject> circleTrasition;
    Ref<Text> starsText;
    Ref<Text> textLifes;
    std::vector<std::string> keyStars;
    std::vector<Ref<Text>> textsStars;
    Ref<Text> textBoss01;
    Ref<Text> textBoss02;
    Ref<Text> textBoss03;
    Ref<GameObject> starsWarning;
    Ref<GameObject> levelCompleteWarning;
    std::vector<std::string> keyNumeroJogadas;
    std::vector<std::string> cenas;
    Ref<AudioSource> levelSelectAudioSource;
    SoundRef buttonSound;
    // Says so when an open entry's level is not in the game yet, instead of loading nothing.
    Ref<Text> missingSceneText;
    // The entry of each level, in the order of the star tables (the regular levels, then the three
    // bosses), dressed at start-up for what a press would do and what the player has done there.
    std::vector<Ref<GameObject>> levelEntries;
    // Best time keys of the regular levels, entry k for level k like keyStars.
    std::vector<std::string> keyBestTimes;

    void start() override;
    void update() override;
    // Refuses a level select whose tables cannot cover every entry.
    void validate(const SceneCheck& check) const override;

    // The first level's entry: always open.
    void SelectSceneLevelOne(const std::string& cena);
    // A regular level's entry: open once the level named by keyNumeroJogadas entry num was entered.
    void SelectSceneOtherLevels(int num);
    // The boss entries: open once their gating level was entered and their group has the stars.
    void SelectBoss01Level(int num);
    void SelectBoss02Level(int num);
    void SelectBoss03Level(int num);
    // Navigation buttons: click, fade, and open the scene named cena once the fade is over.
    void ChangeScene(const std::string& cena);

private:
    void readGroupStars(int group, int& sum);
    void showEntryLooks();
    EntryLook lookOfEntry(const GameObject& entry, int level) const;
    void selectBossLevel(int num, int sum, int bossGate);
    bool gatingLevelEntered(int num) const;
    std::string sceneForEntry(int num) const;
    void playClick();
    void openScene(const std::string& cena);
    void showWarning(const Ref<GameObject>& warning, const std::string& flag);
    Sequence Scene(std::string cena);
    Sequence AnimFalse(Ref<GameObject> warning, std::string flag);

    int somaBoss01 = 0;
    int somaBoss02 = 0;
    int somaBoss03 = 0;
    std::vector<int> numeroJogadas;
    std::vector<int> starCounts; // of the regular levels, as read at start-up
    bool otherAnimExecute = false;
    double missingSceneUntil = 0.0; // game clock at which the missing-level note is taken down
};

} // namespace starhop
