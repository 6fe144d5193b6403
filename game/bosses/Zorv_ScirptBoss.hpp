#pragma once
// The first boss. Its class-wide flags carry the state of any boss fight to the level controller's
// restart and to the switches: the second and third bosses have no flags of their own and use these.
#include "platform/core/Behaviour.hpp"

namespace starhop {

class Zorv_ScirptBoss : public Behaviour {
public:
    // The character is dead and being put back in a boss level; bosses hold their hit points while
    // it is raised. Raised and lowered by the level controller's restart, lowered by a boss's creation.
    static bool DeadPlayerBossLevel;
    // The boss has finished at least one colour swap and is not in the middle of one.
    static bool SwapColor;
    // The boss of the current fight is defeated. Only a boss's creation lowers it, so it outlives the
    // boss level; while it is raised a death does not set an ordinary level's run clock back to 0.
    static bool deadBool;
};

} // namespace starhop
