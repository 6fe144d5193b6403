#include "game/bosses/BossBody.hpp"

#include "game/bosses/Zorv_ScirptBoss.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"

namespace starhop {

namespace {
// The hit points a boss is given back while the character is being put back, whatever it started
// with.
constexpr int kRestoredHitPoints = 100;
} // namespace

int drawOtherAttack(RandomSource& random, int count, int previous) {
    // A one-attack boss is refused when its scene loads; this keeps a hand-built one from hanging.
    if (count < 2) return previous;
    int drawn = previous;
    while (drawn == previous)
        drawn = random.range(0, count - 1);
    return drawn;
}

void BossBody::onTriggerEnter(GameObject& other) {
    if (other.tag() != "BalaBoss") return;
    showLook(deadState);
    vida -= dano;
}

void BossBody::lowerAttacks() {
    if (!anim) return;
    for (const std::string& flag : chaves)
        anim->SetBool(flag, false);
}

void BossBody::startNextAttack() {
    chave_escolhida = drawOtherAttack(World::current().random(), int(chaves.size()), chave_escolhida);
    lowerAttacks();
    if (anim && chave_escolhida < int(chaves.size()))
        anim->SetBool(chaves[std::size_t(chave_escolhida)], true);
}

void BossBody::showLook(const SpriteRef& look) {
    if (spriteObject) spriteObject->sprite = look;
}

void BossBody::presentDefeat(const char* defeatFlag) {
    if (!Zorv_ScirptBoss::deadBool) return;
    lowerAttacks();
    showLook(deadState);
    if (anim) anim->SetBool(defeatFlag, true);
}

void BossBody::settleHitPoints() {
    if (vida <= 0) Zorv_ScirptBoss::deadBool = true;
    if (Zorv_ScirptBoss::DeadPlayerBossLevel) vida = kRestoredHitPoints;
}

} // namespace starhop
