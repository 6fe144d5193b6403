#pragma once
// Where a screen element sits: anchored to a point of its parent's rectangle (or of the screen), in
// pixels of a 1280x720 reference screen scaled by the screen height, so the layout holds on phones
// from 4:3 to 21:9 with the controls kept at the edges.
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/draw/Drawer.hpp"

namespace starhop {

struct ScreenRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f; // pixels, origin top-left
    bool contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
};

class RectTransform : public Component {
public:
    static constexpr float kReferenceHeight = 720.0f;

    Vec2 anchor{0.5f, 0.5f};   // point of the parent rectangle, 0..1 from its top-left corner
    Vec2 pivot{0.5f, 0.5f};    // point of this rectangle that sits on the anchor
    Vec2 anchoredPosition;     // offset from the anchor, reference pixels, y down
    Vec2 size{100.0f, 100.0f}; // reference pixels
    bool stretch = false;      // fills the parent rectangle instead
    // Stands for the screen's safe area whatever its parent, so panels anchored to an edge inside it
    // stay clear of a notch or a rounded corner.
    bool keepsToSafeArea = false;

    ScreenRect screenRect(draw::ScreenSize screen) const;
};

// The part of the screen left once the device's edges are taken off; never negative.
ScreenRect insideInsets(draw::ScreenSize screen, const draw::Insets& insets);

// The screen rectangle of an object: its RectTransform's, or the whole screen when it has none.
ScreenRect screenRectOf(const GameObject& object, draw::ScreenSize screen);

} // namespace starhop
