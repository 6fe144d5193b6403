#pragma once
// What the three bosses have alike: hit points worn down by "BalaBoss" objects entering the boss's
// trigger, the list of attack flags on its animation state machine, and the two looks of its body
// (normal, and hurt or beaten). Each boss adds its own rhythm of attacks and swaps.
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/anim/Animator.hpp"

#include <string>
#include <vector>

namespace starhop {

class RandomSource;

class BossBody : public Behaviour {
public:
    // Scene values.
    int vida = 0;                     // hit points; held at 100 while the character is put back
    int dano = 0;                     // hit points lost per hit
    std::vector<std::string> chaves;  // attack flags on anim, at least two
    Ref<Animator> anim;               // plays the attacks and the defeat
    SpriteRef normalState;            // the boss's normal look
    SpriteRef deadState;              // its look after a hit and after the defeat
    Ref<SpriteRenderer> spriteObject; // the body whose look switches

    // Any other tag passes through unnoticed, in every phase of the fight.
    void onTriggerEnter(GameObject& other) override;
    // Refuses a boss that could never pick a second attack (see BossChecks.cpp).
    void validate(const SceneCheck& check) const override;

protected:
    // Lowers every attack flag, in list order.
    void lowerAttacks();
    // Draws the next attack, never the one just played, and raises its flag alone.
    void startNextAttack();
    void showLook(const SpriteRef& look);
    // The beaten look, held in every frame once the boss is defeated, with the defeat flag raised.
    void presentDefeat(const char* defeatFlag);
    // The rules of hit points every frame: 0 or less defeats the boss for good, and while the
    // character is being put back the boss is restored to a full 100.
    void settleHitPoints();

    int numJogadas = 1;      // 1 until the first attack step: tells the intro from a swap
    int qtd_attacks = 0;     // attacks started in the current cycle
    int chave_escolhida = 0; // index in chaves of the current attack
};

// A whole number from 0 to count - 1 that differs from previous, drawn again and again until it
// does. With fewer than two attacks there is no such number; previous comes back unchanged.
int drawOtherAttack(RandomSource& random, int count, int previous);

} // namespace starhop
