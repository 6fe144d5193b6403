#pragma once
// The second boss: four attacks a cycle, a 6-second colour swap, and a rain of 11 bullets across
// its arena.
#include "game/bosses/RainBoss.hpp"

namespace starhop {

class Zorv_ScriptBossTwo : public RainBoss {
public:
    Zorv_ScriptBossTwo();
};

} // namespace starhop
