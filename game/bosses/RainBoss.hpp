#pragma once
// The second and third bosses: after a 6-second intro, an attack every 12 seconds drawn from the
// attack flags and never the same twice running, a colour swap after each cycle, and a rain of
// bullets whenever the third attack flag (index 2) comes up. Once defeated they start no further
// attack or swap; what is running finishes.
#include "game/bosses/BossBody.hpp"
#include "game/hazards/RainBullet.hpp"

namespace starhop {

// What tells the two rain bosses apart.
struct RainBossRhythm {
    int attacksPerCycle;
    int rainBullets;      // created in one frame when the rain attack begins
    RainBand band;        // their columns
    bool& rainRunning;    // the rain flag of the boss's bullet class
    const char* shotFlag; // lowered on anim at both ends of a swap
    float swapInSeconds;
    float swapOutSeconds; // 0: the swap ends as it swaps out
};

class RainBoss : public BossBody {
public:
    TemplateRef prefabBullet = nullptr; // scene value: the rain bullet

    void awake() override;
    void update() override;

    Sequence StartScene();
    Sequence Game();

    // The attack whose flag brings the rain.
    static constexpr int kRainAttack = 2;

protected:
    explicit RainBoss(RainBossRhythm rhythm);

private:
    void letRainFall();

    RainBossRhythm rhythm_;
    bool instantiateBullet = false; // the rain is to be created in the next frame step
};

} // namespace starhop
