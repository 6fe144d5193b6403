/*
 * Notes the boss's hit points at the start, then resizes and shifts the fill each frame to show
 * the share left.
 */
#include "game/bosses/BossHealthBar.hpp"

#include "game/bosses/BossBody.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Rendering.hpp"

#include <algorithm>

namespace starhop {

void BossHealthBar::start() {
    full_ = boss ? boss->vida : 0;
}

void BossHealthBar::update() {
    if (!boss || !fill || full_ <= 0) return;
    const float share = std::clamp(float(boss->vida) / float(full_), 0.0f, 1.0f);
    fill->setSize({width * share, fill->size().y});
    Vec3 p = fill->transform().localPosition();
    // With width 2 and half the hit points, the fill is 1 wide and centred at -0.5, so its left
    // edge stays at -1.
    const float centre = -0.5f * width * (1.0f - share);
    if (p.x != centre) fill->transform().setLocalPosition({centre, p.y, p.z});
}

} // namespace starhop
