#pragma once
// Plays a clip once, when its object is created, on the level's shared effects source: an effect
// left behind (the pieces of a broken block) sounds at the effects volume like every other effect.
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"

namespace starhop {

class EffectSound : public Behaviour {
public:
    // Scene values.
    SoundRef clip;

    void awake() override;
};

} // namespace starhop
