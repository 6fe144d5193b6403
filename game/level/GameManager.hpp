#pragma once
// The level controller: level start (start position, best time and attempts, boss completion mark,
// the shared effects audio source, the fade), the run clock and its display, the completion with its
// result screen and stars, and the ways out of the level. One per playable scene, on the object
// tagged "GameController".
#include "game/level/BestRunGhost.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"
#include "platform/core/Handle.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace starhop {

class AudioSource;
class Image;
class Text;

class GameManager : public Behaviour {
public:
    // Scene values.
    Ref<Text> displaytmp;
    Ref<Text> deaths_text;
    Ref<Text> best_texttmp;
    Ref<Text> current_texttmp;
    Ref<Text> deaths_texttmp;
    TemplateRef player_objeto = nullptr;
    TemplateRef effect_start = nullptr;
    std::vector<float> posicoes_player{0.0f, 0.0f, 0.0f};
    std::string nomeChave;
    std::string nomeJogadas;
    Ref<GameObject> gameOverAnimObject;
    Ref<GameObject> gameMenu;
    std::vector<Ref<Image>> estrelas;
    // One burst per star picture: an object shown when its star is awarded, whose clip plays once.
    std::vector<Ref<GameObject>> stars_effect;
    SpriteRef star;
    SpriteRef stardark;
    std::vector<float> tempos_estrelas;
    std::vector<Ref<GameObject>> objetos_gameOver;
    TemplateRef particle_gameOver = nullptr;
    std::vector<TemplateRef> objetosInstanciar;
    std::vector<Ref<GameObject>> posicoes_objetos;
    int levelStarsInteiro = 0;
    std::string StarsMenuName;
    std::string starsCount;
    Ref<GameObject> transitionGameAnim;
    SoundRef buttons;
    SoundRef gameOverEndSound;
    SoundRef respawnSound;             // the character appears again at the start after a death
    SoundRef teleportSound;            // the character arrives at the teleport destination
    std::vector<SoundRef> starSounds;  // the chime of one, two and three stars earned
    Ref<GameObject> canvasMove;
    TemplateRef prefabJoystick = nullptr;
    int bossFinishLevel = 0;
    std::string bossChaveLevel;
    // The result screen's note on what the next star asks of the best time.
    Ref<Text> nextStarText;

    // Shared across the game for the whole run.
    static int contagem_inteiro;
    static int deaths;
    static float best_float;
    static int jogadas;
    static bool gameover_booleana;
    static bool dead_state;
    static bool teleportation_state;
    static Ref<AudioSource> gameManagerSound;

    GameManager();

    void awake() override;
    void update() override;
    // Refuses a level whose lists cannot serve a restart or a teleport (see GameManagerChecks.cpp).
    void validate(const SceneCheck& check) const override;

    // The character died (an obstacle, or leaving water): it is removed now and put back at the start
    // 3 s later by the "DeadRestart" sequence, with fresh controls and level objects.
    void RestartGame();
    // The character entered a teleport portal: it is removed now and put at the teleport destination
    // 2 s later by the "Teleportation" sequence.
    void TeleportationGame();

    // Result screen and in-level menu buttons: leave for the scene named cena at once, or behind
    // the 2 s fade (with or without the click).
    void ChangeScene(const std::string& cena);
    void BacktoMenu(const std::string& cena);
    void BacktoMenuNoLifes(const std::string& cena);
    // Quitting mid-level: a level left unfinished counts its next entry as a first attempt again.
    void onApplicationQuit() override;

    float runClock() const { return contagem; }
    // Frames the run clock has run; the best run's ghost shows its pose of this frame.
    long runClockFrames() const { return clockFrames_; }

private:
    bool onBossScene() const;
    void defineRestartSequences();
    Sequence DeadRestart();
    Sequence Teleportation();
    void defineCompletionSequences();
    Sequence GameOver();
    void showResultTexts();
    void clearLevelForResult();
    // Each says whether the star total goes to the leaderboard.
    bool awardBossStars();
    bool awardLevelStars();
    void reportStarTotal();
    Sequence Scene(std::string cena);
    void recreateLevelObjects();
    void recreateCharacterAt(Vec3 position, const SoundRef& arrival);
    void playStarChime(int stars);
    void startBestRun(World& world, GameObject* character);
    void followBestRun(World& world);

    float contagem = 0.0f;
    int contagem_best = 0;
    std::string scene;
    long clockFrames_ = 0;
    std::unique_ptr<BestRunTape> tape_;  // this play, kept if it is the best
    std::optional<GhostTrack> ghostTrack_;
    Ref<GameObject> ghost_;
    Ref<GameObject> character_;
};

} // namespace starhop
