#include "game/props/PlatformMoveScript.hpp"

#include "platform/core/World.hpp"

#include <cmath>

namespace starhop {

namespace {
// Phase in [0, 1] at game clock t: up from 0 to 1 and back down, period 2 / |speed|.
float phaseAt(double t, float speed) {
    constexpr double kPeriodInLegs = 2.0; // there and back
    double legs = t * double(speed);
    // Reduced into [0, 2), also when speed is negative.
    double r = legs - std::floor(legs / kPeriodInLegs) * kPeriodInLegs;
    return float(1.0 - std::fabs(r - 1.0));
}
} // namespace

void PlatformMoveScript::update() {
    float f = phaseAt(World::current().clock(), speed);
    transform().setPosition(pos1 + (pos2 - pos1) * f);
}

} // namespace starhop
