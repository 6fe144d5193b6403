#pragma once
// Makes the character's box lower while it crouches (its animation flag "Abaixar" is set), so a
// crouching character fits under what a standing one would hit. The feet stay where they are.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

namespace starhop {

class Animator;
class BoxCollider2D;

class CrouchCollider : public Behaviour {
public:
    // Scene values: the box while crouching, in the same terms as the collider's own size and offset.
    Vec2 crouchSize{0.7f, 0.7f};
    Vec2 crouchOffset{0.0f, -0.25f};

    void awake() override;
    void update() override;

    bool crouched() const { return isCrouched; }

private:
    BoxCollider2D* box = nullptr;
    Animator* anim = nullptr;
    Vec2 standingSize;
    Vec2 standingOffset;
    bool isCrouched = false;
};

} // namespace starhop
