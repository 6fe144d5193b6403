#include "game/bosses/RegisterBosses.hpp"

#include "game/bosses/Zorv_ScirptBoss.hpp"
#include "platform/core/Registry.hpp"

namespace starhop {

void registerBosses(ComponentRegistry& /*registry*/, StaticFields& statics) {
    using B = Zorv_ScirptBoss;
    statics.add("Zorv_ScirptBoss.DeadPlayerBossLevel", &B::DeadPlayerBossLevel);
    statics.add("Zorv_ScirptBoss.SwapColor", &B::SwapColor);
    statics.add("Zorv_ScirptBoss.deadBool", &B::deadBool);
}

} // namespace starhop
