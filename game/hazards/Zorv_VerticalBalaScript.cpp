/*
 * Moves the bullet along one of its own axes for as long as a character exists, and sends each way
 * of ending through DestroyBala.
 */
#include "game/hazards/Zorv_VerticalBalaScript.hpp"

#include "game/props/OwnAxes.hpp"
#include "platform/core/World.hpp"

namespace starhop {

void Zorv_VerticalBalaScript::update() {
    World& world = World::current();
    if (!world.findWithTag("Player")) {
        DestroyBala();
        return;
    }
    const float s = world.deltaTime() * float(speed);
    // With speed -8 and a frame of 0.5 seconds, s is -4: four units towards -x for 'x', towards -y
    // otherwise.
    moveAlongOwnAxes(transform(), eixo == u'x' ? Vec3{s, 0.0f, 0.0f} : Vec3{0.0f, s, 0.0f});
}

void Zorv_VerticalBalaScript::onTriggerEnter(GameObject& other) {
    if (other.tag() == "Player") DestroyBala();
    if (other.tag() == "Ground" || other.tag() == "Water") DestroyBala();
}

void Zorv_VerticalBalaScript::DestroyBala() {
    World::current().destroy(gameObjectPtr());
}

} // namespace starhop
