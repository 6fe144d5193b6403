#pragma once
// A landing sound: each time its trigger meets the ground or a moving platform, the clip plays once
// on the level's effects source. Only the tag counts, not the way the two came together.
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"

namespace starhop {

class GroundSound : public Behaviour {
public:
    // Scene values.
    SoundRef jumpSound;

    void onTriggerEnter(GameObject& other) override;
};

} // namespace starhop
