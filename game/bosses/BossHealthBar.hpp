#pragma once
// The boss's hit points as a bar that empties from the right: the fill's width follows the boss's
// hit points against what it had when the fight began, and stays within its frame.
#include "game/bosses/BossBody.hpp"
#include "platform/core/Behaviour.hpp"

namespace starhop {

class BossHealthBar : public Behaviour {
public:
    // Scene values.
    Ref<BossBody> boss;
    Ref<SpriteRenderer> fill; // a child of the bar, its left edge at the bar's left edge
    float width = 1.0f;       // the fill's width at full hit points

    void start() override;
    void update() override;

private:
    int full_ = 0;
};

} // namespace starhop
