// The level controller's completion: once the character is through the goal portal the "GameOver"
// sequence settles the best time, fills the result screen, clears the level with bursts and the
// fanfare, shows the stars that the best time earns, keeps the level's star record and the star
// total, and reports the total to the leaderboard. A boss level always shows three stars and adds
// them to the total the first time only.
#include "game/level/BossScenes.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/RunClockText.hpp"
#include "game/level/StarAward.hpp"
#include "game/level/StarTimes.hpp"
#include "game/menus/MainMenuScript.hpp"
#include "game/menus/ProgressKeys.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Image.hpp"
#include "platform/core/ui/Text.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/Settings.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

namespace starhop {

namespace {
// The result texts are filled while the controls go; the level is cleared after this pause.
constexpr float kResultTextsSeconds = 1.5f;
// The banner and fanfare play this long before the stars come.
constexpr float kBannerSeconds = 2.0f;
constexpr int kStarPictures = 3;
// A boss level is worth three stars, once.
constexpr int kBossStars = 3;

// A run time as the result screen shows it: the clock's own "SS:mmm".
std::string resultTimeText(float seconds) {
    return runClockText(readRunClock(seconds), false);
}

void playBurst(const Ref<GameObject>& burst) {
    if (GameObject* object = burst.get()) object->setActive(true);
}

void showStarPicture(const Ref<Image>& picture, const SpriteRef& sprite) {
    if (Image* image = picture.get()) image->sprite = sprite;
}
} // namespace

void GameManager::defineCompletionSequences() {
    defineSequence("GameOver", [this] { return GameOver(); });
}

Sequence GameManager::GameOver() {
    gameover_booleana = false;
    // The best time settled now and the stars it earns, stored at the end, reach the disk in one
    // transaction: a phone killing the game in between leaves the progress as it was before the goal.
    StoreHold completion(World::current().store());
    showResultTexts();
    if (GameObject* menu = gameMenu.get()) menu->setActive(false);
    World& world = World::current();
    world.destroy(canvasMove.get());
    world.destroy(world.findWithTag("CanvasJoystickTag"));
    co_await Wait{kResultTextsSeconds};

    clearLevelForResult();
    co_await Wait{kBannerSeconds};

    const bool report = onBossScene() ? awardBossStars() : awardLevelStars();
    completion.commit();
    if (report) reportStarTotal();
}

void GameManager::showResultTexts() {
    Store& store = World::current().store();
    // A first attempt's best time has run along with this run's clock, so it is stored as it stands;
    // on an ordinary level a run as fast as the best (a tie included) becomes the new best.
    if (jogadas == 1) store.setFloat(nomeChave, best_float);
    if (!onBossScene()) {
        if (contagem <= best_float) {
            best_float = contagem;
            store.setFloat(nomeChave, best_float);
            if (tape_) {
                tape_->keepAsBest(store, nomeChave);
                // Queued whichever leaderboard serves: one that goes online later still gets it.
                tape_->queueForLeaderboard(store, scene, best_float);
            }
        }
        contagem_best = readRunClock(best_float).wholeSeconds;
        if (Text* label = best_texttmp.get()) label->text = resultTimeText(best_float);
        contagem_inteiro = readRunClock(contagem).wholeSeconds;
        if (Text* label = current_texttmp.get()) label->text = resultTimeText(contagem);
    }
    if (Text* label = deaths_texttmp.get()) label->text = std::to_string(deaths);
}

void GameManager::clearLevelForResult() {
    World& world = World::current();
    for (GameObject* object : world.findAllWithTag("ObjectDestroy"))
        world.destroy(object);
    // Water drains away quietly; everything else leaves a burst where it stood.
    for (const Ref<GameObject>& entry : objetos_gameOver) {
        GameObject* object = entry.get();
        if (!object) continue;
        if (object->tag() != "Water" && particle_gameOver)
            world.instantiate(*particle_gameOver, object->transform().position());
        world.destroy(object);
    }
    GameObject* banner = gameOverAnimObject.get();
    if (banner) banner->setActive(true);
    if (AudioSource* source = gameManagerSound.get()) source->PlayOneShot(gameOverEndSound);
    if (Animator* animator = banner ? banner->getComponent<Animator>() : nullptr)
        animator->SetBool("gameOverAnim", true);
}

bool GameManager::awardBossStars() {
    playStarChime(kStarPictures);
    for (std::size_t i = 0; i < kStarPictures && i < estrelas.size(); ++i) {
        if (i < stars_effect.size()) playBurst(stars_effect[i]);
        showStarPicture(estrelas[i], stardark);
    }
    if (bossFinishLevel != 0) return false;
    Store& store = World::current().store();
    // The total grows from what the store holds, whichever scene the game started in.
    MainMenuScript::starsValue =
        readProgress(store, progress::kStarsTotal.name, progress::kStarsTotal.kind) + kBossStars;
    store.setInt(progress::kStarsTotal.name, MainMenuScript::starsValue);
    store.setInt(bossChaveLevel, 1);
    return true;
}

bool GameManager::awardLevelStars() {
    // A level given fewer than two thresholds has no stars to give.
    if (tempos_estrelas.size() < 2) return false;
    const int stars = starsForBestTime(best_float, tempos_estrelas[0], tempos_estrelas[1]);
    playStarChime(stars);
    // Earned stars show lit with a burst; the others stay as plain outlines.
    for (int i = 0; i < kStarPictures && std::size_t(i) < estrelas.size(); ++i) {
        const bool earned = i < stars;
        if (earned && std::size_t(i) < stars_effect.size()) playBurst(stars_effect[i]);
        showStarPicture(estrelas[i], earned ? stardark : star);
    }
    if (Text* note = nextStarText.get())
        note->text = nextStarNote(stars, tempos_estrelas[0], tempos_estrelas[1]);

    Store& store = World::current().store();
    if (!starsCount.empty()) store.setInt(starsCount, stars);

    // The total only grows, by the stars gained over the level's earlier record. Both come from the
    // store, not from what the main menu loaded: a level started directly (or after another copy of
    // the game saved) adds to the real total.
    std::vector<int>& records = MainMenuScript::levelStars;
    if (levelStarsInteiro >= 0 && std::size_t(levelStarsInteiro) < records.size()) {
        const int record = readProgress(store, StarsMenuName, progress::kStarRecord);
        int total = readProgress(store, progress::kStarsTotal.name, progress::kStarsTotal.kind);
        if (stars - 1 > record) {
            total += (stars - 1) - record;
            store.setInt(progress::kStarsTotal.name, total);
            store.setInt(StarsMenuName, stars - 1);
        }
        records[std::size_t(levelStarsInteiro)] = std::max(record, stars - 1);
        MainMenuScript::starsValue = total;
    }
    return true;
}

// One chime per number of stars, so the player hears how well the run went as the stars light up.
void GameManager::playStarChime(int stars) {
    if (stars < 1 || std::size_t(stars) > starSounds.size()) return;
    if (AudioSource* source = gameManagerSound.get()) source->PlayOneShot(starSounds[std::size_t(stars) - 1]);
}

void GameManager::reportStarTotal() {
    World& world = World::current();
    GameServices* services = GameServices::active();
    if (!services) return;
    const int32_t total = world.store().getInt(progress::kStarsTotal.name);
    // The leaderboard's answer changes nothing here: a failed report is simply lost.
    services->reportScore(int64_t(total), loadSettings(world.settings().assetsDir).leaderboardId,
                          [](bool) {});
}

} // namespace starhop
