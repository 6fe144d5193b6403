/*
 * Adds the three bosses and the health bar to the component registry by name, and three of the
 * first boss's static flags to the static-field list. The fields all bosses inherit go through one
 * helper, after which each kind of boss adds its own.
 */
#include "game/bosses/RegisterBosses.hpp"

#include "game/bosses/BossHealthBar.hpp"
#include "game/bosses/Zorv_ScirptBoss.hpp"
#include "game/bosses/Zorv_ScriptBossThree.hpp"
#include "game/bosses/Zorv_ScriptBossTwo.hpp"
#include "platform/core/Registry.hpp"

namespace starhop {

namespace {
// Returns the builder it was given, so a caller can go on chaining the fields of its own class.
template <class Boss> TypeBuilder<Boss>& bodyFields(TypeBuilder<Boss>& type) {
    return type.field("vida", &BossBody::vida)
        .field("dano", &BossBody::dano)
        .field("chaves", &BossBody::chaves)
        .field("anim", &BossBody::anim)
        .field("normalState", &BossBody::normalState)
        .field("deadState", &BossBody::deadState)
        .field("spriteObject", &BossBody::spriteObject);
}

// Boss must derive from RainBoss, since prefabBullet is a member of that class.
template <class Boss> void registerRainBoss(ComponentRegistry& registry, const char* name) {
    auto type = registry.add<Boss>(name);
    bodyFields(type).field("prefabBullet", &RainBoss::prefabBullet);
}
} // namespace

void registerBosses(ComponentRegistry& registry, StaticFields& statics) {
    using B = Zorv_ScirptBoss;
    auto first = registry.add<B>("Zorv_ScirptBoss");
    bodyFields(first)
        .field("animSwap", &B::animSwap)
        .field("startBtwShots", &B::startBtwShots)
        .field("balaPrefab", &B::balaPrefab)
        .field("armRight", &B::armRight)
        .field("armLeft", &B::armLeft);
    registerRainBoss<Zorv_ScriptBossTwo>(registry, "Zorv_ScriptBossTwo");
    registerRainBoss<Zorv_ScriptBossThree>(registry, "Zorv_ScriptBossThree");

    using H = BossHealthBar;
    registry.add<H>("BossHealthBar")
        .field("boss", &H::boss)
        .field("fill", &H::fill)
        .field("width", &H::width);

    // Pointers to the static members are passed, not their values at this moment.
    statics.add("Zorv_ScirptBoss.DeadPlayerBossLevel", &B::DeadPlayerBossLevel);
    statics.add("Zorv_ScirptBoss.SwapColor", &B::SwapColor);
    statics.add("Zorv_ScirptBoss.deadBool", &B::deadBool);
}

} // namespace starhop
