#pragma once
// The touch controls stay out of the way: half-transparent over the level, and gone altogether
// while the player plays with keys or a game controller, until a finger touches the screen again.
#include "platform/core/Behaviour.hpp"

namespace starhop {

class TouchControlsLook : public Behaviour {
public:
    // Scene values: how much of the controls shows while they are in use.
    float shownAlpha = 0.6f;

    void update() override;
};

} // namespace starhop
