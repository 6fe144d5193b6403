/*
 * Runs the first boss as two named sequences that hand over to each other, while the frame step
 * fires the arms. StartScene plays the intro or the colour swap, then starts Game; Game starts one
 * attack, waits and starts itself again, until qtd_attacks sends it back to StartScene.
 */
#include "game/bosses/Zorv_ScirptBoss.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"

namespace starhop {

bool Zorv_ScirptBoss::DeadPlayerBossLevel = false;
bool Zorv_ScirptBoss::SwapColor = false;
bool Zorv_ScirptBoss::deadBool = false;

namespace {
constexpr float kIntroSeconds = 6.0f;
constexpr float kAttackSeconds = 12.0f;
constexpr float kSwapSeconds = 6.0f;
constexpr int kAttacksPerCycle = 3;
} // namespace

Zorv_ScirptBoss::Zorv_ScirptBoss() {
    defineSequence("StartScene", [this] { return StartScene(); });
    defineSequence("Game", [this] { return Game(); });
}

void Zorv_ScirptBoss::awake() {
    // Must be 1 before StartScene starts, because the sequence tests it first to choose the intro
    // over the swap.
    numJogadas = 1;
    DeadPlayerBossLevel = false;
    startSequence("StartScene");
    qtd_attacks = 0;
    timeBtwShots = startBtwShots;
    SwapColor = false;
    deadBool = false;
    showLook(normalState);
}

void Zorv_ScirptBoss::update() {
    fireArms();
    presentDefeat("DeadBool");
    settleHitPoints();
}

void Zorv_ScirptBoss::fireArms() {
    if (!anim || !anim->GetBool("MovementBool")) return;
    // The countdown pauses while "MovementBool" is down. The frame that brings it to 0 or below
    // still returns, so the volley leaves on the next frame with the flag up.
    if (timeBtwShots > 0.0f) {
        timeBtwShots -= World::current().deltaTime();
        return;
    }
    World& world = World::current();
    if (balaPrefab) {
        if (armRight) world.instantiate(*balaPrefab, armRight->transform().position());
        if (armLeft) world.instantiate(*balaPrefab, armLeft->transform().position());
    }
    timeBtwShots = startBtwShots;
}

Sequence Zorv_ScirptBoss::StartScene() {
    if (numJogadas == 1) {
        co_await Wait{kIntroSeconds};
        startSequence("Game");
        co_return;
    }
    // The swap leaves the attack flags alone: the last attack's flag stays up until the next step.
    SwapColor = false;
    if (animSwap) {
        animSwap->SetBool("SwapOutBool", false);
        animSwap->SetBool("ShotBool", false);
        animSwap->SetBool("SwapInBool", true);
    }
    co_await Wait{kSwapSeconds};
    if (animSwap) {
        animSwap->SetBool("SwapInBool", false);
        animSwap->SetBool("ShotBool", false);
        animSwap->SetBool("SwapOutBool", true);
    }
    SwapColor = true;
    showLook(normalState);
    startSequence("Game");
}

// This boss's steps do not look at its defeat: the frame step hides what they raise.
Sequence Zorv_ScirptBoss::Game() {
    numJogadas += 1;
    // With attacks at about 6, 18 and 30 seconds, the step at 42 finds qtd_attacks at 3 and starts
    // the swap; the next attack comes at 48.
    if (qtd_attacks == kAttacksPerCycle) {
        qtd_attacks = 0;
        startSequence("StartScene");
        co_return;
    }
    startNextAttack();
    qtd_attacks += 1;
    co_await Wait{kAttackSeconds};
    startSequence("Game");
}

} // namespace starhop
