#pragma once
// A platform that shuttles along one axis between two limits. It waits a moment before it starts,
// and after a death jumps back to its start point and waits again.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

namespace starhop {

class MoveWithBack : public Behaviour {
public:
    // Scene values.
    float speed = 2.0f;    // units per second
    Vec3 posInicial;       // world position taken on a reset after a death
    int eixoMovimento = 0; // axis of motion: 0 = x, 1 = y; any other value holds it still
    float max = 0.0f;      // world coordinate at or beyond which it turns towards negative
    float min = 0.0f;      // world coordinate at or below which it turns towards positive

    MoveWithBack();
    void awake() override;
    void update() override;

private:
    // Holds the platform still for a moment, longer after a death in this level.
    Sequence Iniciar();
    void shuttle(int axis);

    bool subir = true;            // heading towards positive coordinates
    bool iniciarBooleana = false; // the wait is over: the platform moves
};

} // namespace starhop
