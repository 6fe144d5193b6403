/*
 * Breaks the block on the first touch by the legs, hiding the solid part while this object stays.
 */
#include "game/props/Zorv_BlockScript.hpp"

#include "platform/core/World.hpp"

namespace starhop {

void Zorv_BlockScript::awake() {
    colidiu = false;
}

void Zorv_BlockScript::onTriggerEnter(GameObject& other) {
    // Once broken, further touches leave no second burst of pieces.
    if (other.tag() != "LegsCollider" || colidiu) return;
    if (GameObject* solid = blocoaux.get()) solid->setActive(false);
    if (particula) World::current().instantiate(*particula, transform().position());
    colidiu = true;
}

// Reports unset links by field name; the touch code itself skips either one when empty.
void Zorv_BlockScript::validate(const SceneCheck& check) const {
    if (!blocoaux) check.fail("blocoaux", "the block needs its solid part");
    if (!particula) check.fail("particula", "the block needs the pieces it leaves when it breaks");
}

} // namespace starhop
