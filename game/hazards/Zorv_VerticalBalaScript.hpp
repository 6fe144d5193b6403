#pragma once
// A shooter's bullet that flies straight along one of its own axes at a whole-number speed. It goes
// when it touches the character, the ground or water, and as soon as there is no character.
#include "platform/core/Behaviour.hpp"

namespace starhop {

class Zorv_VerticalBalaScript : public Behaviour {
public:
    // Scene values.
    int speed = 0;     // units per second, signed: towards +x or +y of its own axes when positive
    char16_t eixo = 0; // 'x' flies along its own x axis; anything else, 'X' included, along y

    void update() override;
    void onTriggerEnter(GameObject& other) override;

    void DestroyBala();
};

} // namespace starhop
