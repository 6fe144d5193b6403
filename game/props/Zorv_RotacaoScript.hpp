#pragma once
// Spins an object (its own or another one) at a constant rate about that object's own z axis.
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class Zorv_RotacaoScript : public Behaviour {
public:
    // Scene values.
    Ref<GameObject> rotationManager; // the object that spins
    int speed = 0;                   // degrees per second, signed

    void update() override;
};

} // namespace starhop
