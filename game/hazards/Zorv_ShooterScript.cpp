#include "game/hazards/Zorv_ShooterScript.hpp"

#include "game/hazards/AimAngle.hpp"
#include "game/level/EffectsSource.hpp"
#include "platform/core/World.hpp"

#include <sstream>
#include <string>

namespace starhop {

namespace {
std::string wrongWayRound(float low, float high) {
    std::ostringstream text;
    text << "(" << low << " > " << high << ")";
    return text.str();
}
} // namespace

void Zorv_ShooterScript::awake() {
    timeBtwShots = startBtwShots;
}

void Zorv_ShooterScript::update() {
    GameObject* character = World::current().findWithTag("Player");
    if (!character) {
        timeBtwShots = startBtwShots;
        return;
    }
    player.reset(character);
    const Vec3 p = character->transform().position();
    if (!inZone(p)) return;

    transform().setEulerAngles(facing(transform().position(), p));
    // Tested before it is lowered: the shot comes in the first in-zone frame after the countdown has
    // run out, one frame after the frame that ran it out.
    if (timeBtwShots > 0.0f) {
        timeBtwShots -= World::current().deltaTime();
        return;
    }
    fire();
}

bool Zorv_ShooterScript::inZone(Vec3 p) const {
    return !(p.x < xInicial || p.x > xFinal || p.y < yInicial || p.y > yFinal);
}

void Zorv_ShooterScript::fire() {
    playOnEffectsSource(shotSound);
    // A copy made while the level plays was never checked like the level's own objects.
    if (balaPrefab) World::current().instantiate(*balaPrefab, transform().position());
    timeBtwShots = startBtwShots;
}

void Zorv_ShooterScript::validate(const SceneCheck& check) const {
    if (!balaPrefab) check.fail("balaPrefab", "the turret has no bullet template to fire");
    if (xInicial > xFinal)
        check.fail("xInicial", "the firing zone's left limit lies right of its right limit xFinal " +
                                   wrongWayRound(xInicial, xFinal) + ", so no character is ever inside it");
    if (yInicial > yFinal)
        check.fail("yInicial", "the firing zone's lower limit lies above its upper limit yFinal " +
                                   wrongWayRound(yInicial, yFinal) + ", so no character is ever inside it");
}

} // namespace starhop
