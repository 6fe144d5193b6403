#pragma once
// Scrolls the picture of a water surface sideways, timed by the game clock: every water surface of
// every level is at the same point of its scroll, whenever the level was entered.
#include "platform/core/Behaviour.hpp"

namespace starhop {

class SpriteRenderer;

class WaterScript : public Behaviour {
public:
    // Scene values.
    float Scrollx = 0.5f; // texture repeats per second

    void update() override;

private:
    SpriteRenderer* surface = nullptr;
};

} // namespace starhop
