#pragma once
// The third boss: five attacks a cycle, a 10-second swap in two stages (8 s swapping in, 2 s out),
// and a wider, denser rain of 16 bullets on its own bullet class.
#include "game/bosses/RainBoss.hpp"

namespace starhop {

class Zorv_ScriptBossThree : public RainBoss {
public:
    Zorv_ScriptBossThree();
};

} // namespace starhop
