/*
 * Turns a thumb's place in the ring into a horizontal value and draws the ring and knob. The
 * pointer methods keep held_ and thumb_, which Horizontal uses while held; otherwise it reads the
 * world's input axis.
 */
#include "platform/core/ui/Joystick.hpp"

#include "platform/core/World.hpp"

#include <algorithm>
#include <cmath>

namespace starhop {

float Joystick::processed(float raw) const {
    if (std::fabs(raw) <= deadZone) return 0.0f;
    // With a dead zone of 0.2, 0.1 gives 0 and 0.5 gives 1, or 0.5 without snapX.
    if (snapX) return raw > 0.0f ? 1.0f : -1.0f;
    return std::clamp(raw, -1.0f, 1.0f);
}

float Joystick::Horizontal() const {
    if (held_) return processed(thumb_.x);
    // Keys, a controller stick or a recorded run give the value as it is.
    World* world = World::currentOrNull();
    return world ? std::clamp(world->inputAxis(), -1.0f, 1.0f) : 0.0f;
}

void Joystick::pointerDown(float x, float y, draw::ScreenSize screen) {
    held_ = true;
    pointerMove(x, y, screen);
}

void Joystick::pointerMove(float x, float y, draw::ScreenSize screen) {
    ScreenRect r = rect(screen);
    // At least 1, so an empty rectangle can't cause a division by zero.
    float radius = std::max(1.0f, std::min(r.width, r.height) / 2.0f);
    Vec2 d{(x - (r.x + r.width / 2.0f)) / radius, (y - (r.y + r.height / 2.0f)) / radius};
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Beyond the ring only the direction counts: (3, 4) becomes (0.6, 0.8).
    if (length > 1.0f) d = {d.x / length, d.y / length};
    thumb_ = d;
}

void Joystick::pointerUp(float, float, draw::ScreenSize) {
    held_ = false;
    thumb_ = {};
}

void Joystick::appendUi(UiContext& ctx) const {
    ScreenRect r = rect(ctx.screen);
    draw::UiItem base = itemCovering(r);
    base.sprite = baseSprite.name;
    ctx.items.push_back(base);
    Vec2 knobAt = held_ ? thumb_ : Vec2{Horizontal(), 0.0f};
    draw::UiItem knob;
    knob.sprite = knobSprite.name;
    knob.width = r.width * 0.45f;
    knob.height = r.height * 0.45f;
    // In a ring 100 wide at x 0, a full push right centres the knob at 80.
    knob.x = r.x + r.width / 2.0f + knobAt.x * r.width / 2.0f * 0.6f - knob.width / 2.0f;
    knob.y = r.y + r.height / 2.0f + knobAt.y * r.height / 2.0f * 0.6f - knob.height / 2.0f;
    ctx.items.push_back(knob);
}

} // namespace starhop
