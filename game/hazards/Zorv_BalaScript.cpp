/*
 * Aims once in awake, then update moves the bullet along its own x axis, so the rotation set at
 * creation decides the whole path. Contacts and a missing character both end in DestroyBala.
 */
#include "game/hazards/Zorv_BalaScript.hpp"

#include "game/hazards/AimAngle.hpp"
#include "game/props/OwnAxes.hpp"
#include "platform/core/World.hpp"

namespace starhop {

void Zorv_BalaScript::awake() {
    GameObject* character = World::current().findWithTag("Player");
    if (!character) return; // not aimed: it is gone in its first frame anyway
    player.reset(character);
    transform().setEulerAngles(facing(transform().position(), character->transform().position()));
}

void Zorv_BalaScript::update() {
    if (!World::current().findWithTag("Player")) {
        DestroyBala();
        return;
    }
    // Scaled by the frame's time: at speed 6, a frame of 0.5 seconds moves it 3 units.
    moveAlongOwnAxes(transform(), {speed * World::current().deltaTime(), 0.0f, 0.0f});
}

void Zorv_BalaScript::onTriggerEnter(GameObject& other) {
    if (other.tag() == "Player") DestroyBala();
    if (other.tag() == "Ground") DestroyBala();
}

void Zorv_BalaScript::DestroyBala() {
    World::current().destroy(gameObjectPtr());
}

} // namespace starhop
