#pragma once
// A platform that gives way: one second after the character lands on it, it stops being solid and
// sinks, until about a second's travel below its lowest start point. A death puts it back.
#include "platform/core/Behaviour.hpp"

namespace starhop {

class Zorv_DownPlataform : public Behaviour {
public:
    // Scene values.
    float yInicial = 0.0f; // world y it is put back to after a death
    float yFinal = 0.0f;   // while at or above this world y, a landed platform keeps starting falls
    int speed = 0;         // vertical speed along its own y axis, units per second; negative sinks

    // Raised by the level controller after a death: every falling platform goes back to rest.
    // Shuttling platforms lower it (see MoveWithBack), and so does a landing.
    static bool backPos;

    Zorv_DownPlataform();
    void awake() override;
    void update() override;
    void onCollisionEnter(GameObject& other) override;

private:
    // One frame's worth of sinking, a second after it was started.
    Sequence Fall();
    void setSolid(bool solid);

    bool down = false; // the character has landed since the last reset
};

} // namespace starhop
