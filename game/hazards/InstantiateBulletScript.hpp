#pragma once
// The rain of the second boss's arena. The boss raises statusInstantiate when it lets the rain fall
// and lowers it to end the attack; a scene load leaves it as it was.
#include "game/hazards/RainBullet.hpp"

namespace starhop {

class InstantiateBulletScript : public RainBullet {
public:
    static bool statusInstantiate;
    // The arena's columns; the right end reaches a little further than the left.
    static constexpr RainBand kBand{-9.5f, 9.6f};

    InstantiateBulletScript() : RainBullet(kBand, statusInstantiate) {}
};

} // namespace starhop
