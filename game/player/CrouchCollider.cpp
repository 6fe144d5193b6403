/*
 * Swaps the box between its authored shape and the crouch shape, following the animator's flag.
 */
#include "game/player/CrouchCollider.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/anim/Animator.hpp"

namespace starhop {

void CrouchCollider::awake() {
    box = gameObject().getComponent<BoxCollider2D>();
    anim = gameObject().getComponent<Animator>();
    if (box) {
        // Taken before this class changes the box, so standing up restores the scene's own shape.
        standingSize = box->size;
        standingOffset = box->offset;
    }
}

void CrouchCollider::update() {
    if (!box || !anim) return;
    bool wanted = anim->GetBool("Abaixar");
    if (wanted == isCrouched) return; // the shape is rebuilt only when the pose changes
    isCrouched = wanted;
    box->size = wanted ? crouchSize : standingSize;
    box->offset = wanted ? crouchOffset : standingOffset;
    // Comes after both assignments, so the rebuild sees matching size and offset.
    box->refreshShape();
}

} // namespace starhop
