#pragma once
// The on-screen joystick: a thumb drags the knob inside the ring; it reports a horizontal value in
// [-1, 1]. With no thumb on it, the keys or a controller stick drive it.
#include "platform/core/FieldTypes.hpp"
#include "platform/core/ui/UiElement.hpp"

namespace starhop {

class Joystick : public UiElement {
public:
    // Share of the radius the thumb must travel before the joystick reports anything.
    float deadZone = 0.2f;
    // Past the dead zone the value snaps to -1 or +1, so the character runs at the first push.
    bool snapX = true;
    SpriteRef baseSprite{"joystick_base"};
    SpriteRef knobSprite{"joystick_knob"};

    float Horizontal() const;
    bool held() const { return held_; }

    void appendUi(UiContext& ctx) const override;
    bool takesPointer() const override { return true; }
    void pointerDown(float x, float y, draw::ScreenSize screen) override;
    void pointerMove(float x, float y, draw::ScreenSize screen) override;
    void pointerUp(float x, float y, draw::ScreenSize screen) override;

private:
    float processed(float raw) const;
    bool held_ = false;
    Vec2 thumb_; // -1..1 in both axes, y down
};

} // namespace starhop
