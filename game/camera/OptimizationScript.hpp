#pragma once
// Switches a fixed list of level objects off while they are far from the camera and on again when
// it comes near: an object switched off is not drawn, runs no scripts and takes no part in physics.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

#include <vector>

namespace starhop {

class OptimizationScript : public Behaviour {
public:
    // Scene values.
    std::vector<Ref<GameObject>> _OBJETOS;
    float distanciaMax = 20.0f;

    Ref<GameObject> cam;         // the object tagged "MainCamera", found when the script starts
    float distanciaDaCam = 0.0f; // the last entry's distance in the latest frame

    void start() override;
    void update() override;
};

} // namespace starhop
