#pragma once
// A bullet of a boss's rain. While its rain is on it falls straight down at its speed, and once it
// is at or below posFinal it jumps back to the top of the arena at a random column with a new random
// speed. The first frame it finds its rain switched off, it leaves an explosion and goes. It has no
// contacts of its own: it falls through the ground and the character alike.
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"

namespace starhop {

// The columns a bullet of one arena reappears in, both ends included.
struct RainBand {
    float left;
    float right;
};

class RainBullet : public Behaviour {
public:
    // Scene values.
    float posFinal = 0.0f;           // world y at or below which the bullet goes back to the top
    int speed = 0;                   // units per second; drawn at creation, the scene value is replaced
    TemplateRef explosion = nullptr; // left where the bullet ends when the rain stops

    // Where every rain bullet starts its fall, in front of the arena's scenery.
    static constexpr float kTopY = 13.0f;
    static constexpr float kDepthZ = 95.0f;

    void awake() override;
    void update() override;

protected:
    // running is the rain flag of the bullet's own class.
    RainBullet(RainBand band, const bool& running) : band_(band), running_(running) {}

private:
    void drawSpeed();

    RainBand band_;
    const bool& running_;
};

} // namespace starhop
