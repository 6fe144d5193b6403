#pragma once
// A platform that swings between two points and back, timed by the game clock: every such platform
// of every level shares one phase, whenever it was created.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

namespace starhop {

class PlatformMoveScript : public Behaviour {
public:
    // Scene values.
    Vec3 pos1;          // world position at phase 0
    Vec3 pos2;          // world position at phase 1
    float speed = 1.0f; // one leg from pos1 to pos2 takes 1 / speed seconds

    void update() override;
};

} // namespace starhop
