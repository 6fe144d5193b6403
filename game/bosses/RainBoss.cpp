/*
 * Runs the fight as two named sequences that start each other. StartScene waits out the intro or
 * performs a colour swap, then starts Game; each run of Game plays one attack and starts the next,
 * or hands back to StartScene when the cycle is full. What differs between bosses comes from the
 * rhythm given to the constructor. The frame step shows the defeat, settles hit points and creates
 * the rain that Game asks for.
 */
#include "game/bosses/RainBoss.hpp"

#include "game/bosses/Zorv_ScirptBoss.hpp"
#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"

namespace starhop {

namespace {
constexpr float kIntroSeconds = 6.0f;
constexpr float kAttackSeconds = 12.0f;
} // namespace

RainBoss::RainBoss(RainBossRhythm rhythm) : rhythm_(rhythm) {
    defineSequence("StartScene", [this] { return StartScene(); });
    defineSequence("Game", [this] { return Game(); });
}

// The rain flag is left as it is: a rain left running by an earlier visit ends with its next attack.
void RainBoss::awake() {
    numJogadas = 1;
    Zorv_ScirptBoss::deadBool = false;
    Zorv_ScirptBoss::DeadPlayerBossLevel = false;
    startSequence("StartScene");
    qtd_attacks = 0;
    Zorv_ScirptBoss::SwapColor = false;
    showLook(normalState);
    instantiateBullet = false;
}

void RainBoss::update() {
    // Comes before the hit points are settled, so a boss whose points are found used up in this
    // frame gets its beaten look in the next.
    presentDefeat("Dead");
    settleHitPoints();
    if (instantiateBullet) letRainFall();
}

void RainBoss::letRainFall() {
    World& world = World::current();
    if (prefabBullet)
        for (int i = 0; i < rhythm_.rainBullets; ++i)
            world.instantiate(*prefabBullet, {world.random().range(rhythm_.band.left, rhythm_.band.right),
                                              RainBullet::kTopY, RainBullet::kDepthZ});
    rhythm_.rainRunning = true;
    instantiateBullet = false;
}

Sequence RainBoss::StartScene() {
    // Game raises numJogadas to 2 on its first run, so the intro plays once and later runs take
    // the swap below.
    if (numJogadas == 1) {
        co_await Wait{kIntroSeconds};
        startSequence("Game");
        co_return;
    }
    lowerAttacks();
    Zorv_ScirptBoss::SwapColor = false;
    if (anim) {
        anim->SetBool("SwapOut", false);
        anim->SetBool(rhythm_.shotFlag, false);
        anim->SetBool("SwapIn", true);
    }
    co_await Wait{rhythm_.swapInSeconds};
    if (anim) {
        anim->SetBool("SwapIn", false);
        anim->SetBool(rhythm_.shotFlag, false);
        anim->SetBool("SwapOut", true);
    }
    if (rhythm_.swapOutSeconds > 0.0f) co_await Wait{rhythm_.swapOutSeconds};
    Zorv_ScirptBoss::SwapColor = true;
    showLook(normalState);
    startSequence("Game");
}

Sequence RainBoss::Game() {
    numJogadas += 1;
    if (Zorv_ScirptBoss::deadBool) co_return;
    // With 3 attacks per cycle, they begin about 6, 18 and 30 s into the fight and the swap at 42
    // s.
    if (qtd_attacks == rhythm_.attacksPerCycle) {
        qtd_attacks = 0;
        startSequence("StartScene");
        co_return;
    }
    startNextAttack();
    // Only a request: the next update creates the bullets and clears it.
    if (chave_escolhida == kRainAttack) instantiateBullet = true;
    qtd_attacks += 1;
    co_await Wait{kAttackSeconds};
    // Still this step's attack: the next one is drawn only below.
    if (rhythm_.rainRunning && chave_escolhida == kRainAttack) rhythm_.rainRunning = false;
    startSequence("Game");
}

} // namespace starhop
