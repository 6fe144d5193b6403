// The two rain bosses' rhythms.
#include "game/bosses/Zorv_ScriptBossThree.hpp"
#include "game/bosses/Zorv_ScriptBossTwo.hpp"
#include "game/hazards/InstantiateBulletScript.hpp"
#include "game/hazards/InstantiateBulletScriptThree.hpp"

namespace starhop {

// band and rainRunning both come from the bullet class of this boss's arena, so change them as a
// pair. The swap takes 6 + 0 = 6 seconds.
Zorv_ScriptBossTwo::Zorv_ScriptBossTwo()
    : RainBoss({.attacksPerCycle = 4,
                .rainBullets = 11,
                .band = InstantiateBulletScript::kBand,
                .rainRunning = InstantiateBulletScript::statusInstantiate,
                .shotFlag = "Shot",
                .swapInSeconds = 6.0f,
                .swapOutSeconds = 0.0f}) {}

// The same pairing, with the third arena's own bullet class. The attack flag here is "ShotBoss",
// not "Shot", and the swap takes 8 + 2 = 10 seconds.
Zorv_ScriptBossThree::Zorv_ScriptBossThree()
    : RainBoss({.attacksPerCycle = 5,
                .rainBullets = 16,
                .band = InstantiateBulletScriptThree::kBand,
                .rainRunning = InstantiateBulletScriptThree::statusInstantiate,
                .shotFlag = "ShotBoss",
                .swapInSeconds = 8.0f,
                .swapOutSeconds = 2.0f}) {}

} // namespace starhop
