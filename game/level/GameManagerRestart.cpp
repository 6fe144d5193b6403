// The level controller's death, restart and teleport: the character is removed at once and a fresh
// copy is made from its template after a fixed delay, at the start after a death, at the teleport
// destination after a teleport. A death also rebuilds the controls and the level objects listed for
// it, counts the death and restarts the run clock.
#include "game/bosses/Zorv_ScirptBoss.hpp"
#include "game/level/GameManager.hpp"
#include "game/props/Zorv_DownPlataform.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/World.hpp"

namespace starhop {

namespace {
// After a death: how long the level goes on without the character (the clock still runs), then how
// long the clock stands still while the camera drifts back to the start.
constexpr float kDeathRunOnSeconds = 1.5f;
constexpr float kDeathPauseSeconds = 1.5f;
// A teleport: the camera switches to the second area half way through, the character appears at the end.
constexpr float kTeleportSwitchSeconds = 1.0f;
constexpr float kTeleportArriveSeconds = 1.0f;

// Entries past the end of a position list read as 0 (a teleport portal added to a level at run time).
Vec3 positionFrom(const std::vector<float>& list, std::size_t first) {
    auto at = [&list](std::size_t i) { return i < list.size() ? list[i] : 0.0f; };
    return {at(first), at(first + 1), at(first + 2)};
}

// Re-tags the character before removing it, so a second lethal contact in the same frame finds no
// "Player" and is absorbed. False when there was no character to remove.
bool removeCharacter(World& world) {
    GameObject* player = world.findWithTag("Player");
    if (!player) return false;
    player->setTag("DiePlayer");
    world.destroy(player);
    return true;
}
} // namespace

void GameManager::defineRestartSequences() {
    defineSequence("DeadRestart", [this] { return DeadRestart(); });
    defineSequence("Teleportation", [this] { return Teleportation(); });
}

// ---------------------------------------------------------------- death

void GameManager::RestartGame() {
    World& world = World::current();
    teleportation_state = false;
    if (!removeCharacter(world)) return;
    deaths = deaths + 1;
    world.destroy(world.findWithTag("CanvasJoystickTag"));
    startSequence("DeadRestart");
}

Sequence GameManager::DeadRestart() {
    co_await Wait{kDeathRunOnSeconds};
    if (GameObject* controls = canvasMove.get()) controls->setActive(true);
    dead_state = true;
    if (onBossScene()) Zorv_ScirptBoss::DeadPlayerBossLevel = true;
    Zorv_DownPlataform::backPos = true;

    co_await Wait{kDeathPauseSeconds};
    World& world = World::current();
    if (prefabJoystick) world.instantiate(*prefabJoystick, templatePosition(*prefabJoystick));
    for (GameObject* object : world.findAllWithTag("ObjectDestroy"))
        world.destroy(object);
    for (GameObject* object : world.findAllWithTag("EffectsTag"))
        world.destroy(object);
    dead_state = false;
    if (onBossScene()) Zorv_ScirptBoss::DeadPlayerBossLevel = false;
    world.destroy(world.findWithTag("FxTemporaire"));
    recreateLevelObjects();
    if (!world.findWithTag("Player")) recreateCharacterAt(positionFrom(posicoes_player, 0), respawnSound);
    // On boss levels the clock goes on from where it paused; after a boss's defeat it never restarts.
    if (!onBossScene() && !Zorv_ScirptBoss::deadBool) contagem = 0.0f;
}

void GameManager::recreateLevelObjects() {
    World& world = World::current();
    for (std::size_t i = 0; i < objetosInstanciar.size(); ++i) {
        // The scene check guarantees a position entry; its object may have gone during play.
        GameObject* place = i < posicoes_objetos.size() ? posicoes_objetos[i].get() : nullptr;
        if (objetosInstanciar[i] && place)
            world.instantiate(*objetosInstanciar[i], place->transform().position());
    }
}

void GameManager::recreateCharacterAt(Vec3 position, const SoundRef& arrival) {
    World& world = World::current();
    if (AudioSource* source = gameManagerSound.get()) source->PlayOneShot(arrival);
    if (effect_start) world.instantiate(*effect_start, position);
    if (player_objeto) world.instantiate(*player_objeto, position);
}

// ---------------------------------------------------------------- teleport

void GameManager::TeleportationGame() {
    if (!removeCharacter(World::current())) return;
    startSequence("Teleportation");
}

Sequence GameManager::Teleportation() {
    co_await Wait{kTeleportSwitchSeconds};
    teleportation_state = true;
    co_await Wait{kTeleportArriveSeconds};
    World& world = World::current();
    world.destroy(world.findWithTag("FxTemporaire"));
    recreateCharacterAt(positionFrom(posicoes_player, 3), teleportSound);
}

} // namespace starhop
