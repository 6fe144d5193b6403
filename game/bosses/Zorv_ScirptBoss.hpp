#pragma once
// The first boss. After a 6-second intro it starts an attack every 12 seconds, drawn from its
// attack flags and never the same twice running, with a 6-second colour swap after every third; while
// its "MovementBool" is up both arms fire. Its cycle goes on after its defeat, masked every frame by
// the beaten look.
//
// Its class-wide flags carry the state of any boss fight to the level controller's restart and to
// the switches: the second and third bosses have no flags of their own and use these.
#include "game/bosses/BossBody.hpp"

namespace starhop {

class Zorv_ScirptBoss : public BossBody {
public:
    // The character is dead and being put back in a boss level; bosses hold their hit points while
    // it is raised. Raised and lowered by the level controller's restart, lowered by a boss's creation.
    static bool DeadPlayerBossLevel;
    // The boss has finished at least one colour swap and is not in the middle of one.
    static bool SwapColor;
    // The boss of the current fight is defeated. Only a boss's creation lowers it, so it outlives the
    // boss level; while it is raised a death does not set an ordinary level's run clock back to 0.
    static bool deadBool;

    // Scene values.
    Ref<Animator> animSwap;     // plays the colour swap
    float startBtwShots = 0.0f; // seconds between arm volleys
    TemplateRef balaPrefab = nullptr;
    Ref<GameObject> armRight; // where the right arm's bullet appears
    Ref<GameObject> armLeft;

    Zorv_ScirptBoss();
    void awake() override;
    void update() override;

    Sequence StartScene();
    Sequence Game();

private:
    void fireArms();

    float timeBtwShots = 0.0f; // countdown to the next volley, running only while the arms move
};

} // namespace starhop
