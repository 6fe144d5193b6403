#include "game/level/GameManager.hpp"

#include "game/level/BossScenes.hpp"
#include "game/level/RunClockText.hpp"
#include "game/menus/ProgressKeys.hpp"
#include "game/menus/SliderSoundEffectScript.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Text.hpp"

namespace starhop {

int GameManager::contagem_inteiro = 0;
int GameManager::deaths = 0;
float GameManager::best_float = 0.0f;
int GameManager::jogadas = 0;
bool GameManager::gameover_booleana = false;
bool GameManager::dead_state = false;
bool GameManager::teleportation_state = false;
Ref<AudioSource> GameManager::gameManagerSound;

GameManager::GameManager() {
    defineRestartSequences();
    defineCompletionSequences();
}

bool GameManager::onBossScene() const { return isBossScene(scene); }

// ---------------------------------------------------------------- level start

void GameManager::awake() {
    World& world = World::current();
    Store& store = world.store();
    if (GameObject* controls = canvasMove.get()) controls->setActive(true);
    if (Text* label = deaths_text.get()) label->text = "\u221e";
    deaths = 0;

    GameObject* player = world.findWithTag("Player");
    if (player) {
        Vec3 start = player->transform().position();
        if (posicoes_player.size() < 3) posicoes_player.resize(3);
        posicoes_player[0] = start.x;
        posicoes_player[1] = start.y;
        posicoes_player[2] = start.z;
    }

    best_float = readProgress(store, nomeChave, progress::kBestTime);

    // A level that has never been completed counts every entry as its first attempt.
    jogadas = readProgress(store, nomeJogadas, progress::kAttemptCount);
    if (best_float == 0.0f) {
        store.setInt(nomeJogadas, 0);
        jogadas = 0;
    }
    jogadas = jogadas + 1;
    store.setInt(nomeJogadas, jogadas);

    teleportation_state = false;
    if (GameObject* fade = transitionGameAnim.get())
        if (auto* animator = fade->getComponent<Animator>()) animator->SetBool("FadeInGame", false);

    GameObject* controller = world.findWithTag("GameController");
    gameManagerSound = Ref<AudioSource>(controller ? controller->getComponent<AudioSource>() : nullptr);
    if (AudioSource* source = gameManagerSound.get()) source->volume = SliderSoundEffectScript::volumeSoundEffect;

    scene = world.activeSceneName();
    if (onBossScene())
        bossFinishLevel = readProgress(store, bossChaveLevel, progress::kBossCompletionMark);
    else
        startBestRun(world, player);
}

// A level races its best run: this play is recorded from the first frame, and the best one's ghost
// is shown when the player wants it.
void GameManager::startBestRun(World& world, GameObject* character) {
    const WorldSettings& settings = world.settings();
    // The seed this scene draws from and the clock it started at, not the run's: a run replayed alone
    // must meet the same draws and the same swings.
    tape_ = std::make_unique<BestRunTape>(scene, settings.fixedFrameTime, world.activeSceneSeed(),
                                          world.activeSceneClock());
    character_ = Ref<GameObject>(character);
    if (!character || nomeChave.empty()) return;
    Store& store = world.store();
    if (readProgress(store, progress::kGhostShown.name, progress::kGhostShown.kind) == 0) return;
    ghostTrack_ = loadGhostTrack(store, nomeChave);
    if (!ghostTrack_) return;
    GameObject& ghost = addGhost(world, *character);
    poseGhost(ghost, *ghostTrack_, 0);
    ghost_ = Ref<GameObject>(&ghost);
}

void GameManager::followBestRun(World& world) {
    // A character put back after a death or a teleport is a new object.
    if (!character_.get()) character_ = Ref<GameObject>(world.findWithTag("Player"));
    tape_->clockFrame(character_.get());
    if (GameObject* ghost = ghost_.get()) poseGhost(*ghost, *ghostTrack_, clockFrames_);
}

// ---------------------------------------------------------------- frame step

void GameManager::update() {
    World& world = World::current();
    scene = world.activeSceneName();
    if (tape_) tape_->levelFrame(world);
    if (!Zorv_MovementPlayer::gameOver && !dead_state) {
        contagem += world.deltaTime();
        if (jogadas == 1 && !onBossScene()) best_float += world.deltaTime();
        // A paused game's frames do not move the clock, nor the ghost.
        if (world.deltaTime() > 0.0f) {
            if (tape_) followBestRun(world);
            ++clockFrames_;
        }
    }
    RunClockReading reading = readRunClock(contagem);
    contagem_inteiro = reading.wholeSeconds;
    if (Text* label = displaytmp.get()) label->text = runClockText(reading, onBossScene());
    if (gameover_booleana) startSequence("GameOver");
}

} // namespace starhop
