#pragma once
// The rain of the third boss's wider arena, with its own switch: the second boss's rain flag does
// not touch these bullets, nor this one the second boss's.
#include "game/hazards/RainBullet.hpp"

namespace starhop {

class InstantiateBulletScriptThree : public RainBullet {
public:
    static bool statusInstantiate;
    static constexpr RainBand kBand{-16.0f, 16.3f};

    InstantiateBulletScriptThree() : RainBullet(kBand, statusInstantiate) {}
};

} // namespace starhop
