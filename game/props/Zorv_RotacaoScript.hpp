#pragma once
// Spins an object (its own or another one) at a constant rate about that object's own z axis;
// with a spin flag, only while that flag of an animation is up, so a switch can set a wheel turning.
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"

#include <string>

namespace starhop {

class Zorv_RotacaoScript : public Behaviour {
public:
    // Scene values.
    Ref<GameObject> rotationManager; // the object that spins
    int speed = 0;                   // degrees per second, signed
    std::string spinFlag;            // empty: spins from the start; else only while this flag is up
    Ref<GameObject> spinFlagOf;      // whose animation holds the flag (rotationManager when not given)

    void update() override;
    // Refuses a spin flag that no animation of the flag's object knows: the wheel would never turn.
    void validate(const SceneCheck& check) const override;

private:
    bool spinning() const;
    const GameObject* flagHolder() const;
};

} // namespace starhop
