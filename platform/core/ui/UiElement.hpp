#pragma once
// Base of the screen elements (labels, images, buttons, sliders, the joystick): what they draw and
// how they take a finger, the mouse or a key.
#include "platform/core/Component.hpp"
#include "platform/core/ui/RectTransform.hpp"
#include "platform/draw/DrawList.hpp"

#include <vector>

namespace starhop {

struct UiContext {
    draw::ScreenSize screen;
    std::vector<draw::UiItem>& items;
    // The view the world is drawn through, for elements that stand in the world.
    draw::Camera view;
    float scale() const { return float(screen.height) / RectTransform::kReferenceHeight; }
};

// A screen item covering a rectangle; the caller fills in what it shows.
inline draw::UiItem itemCovering(const ScreenRect& r) {
    draw::UiItem item;
    item.x = r.x;
    item.y = r.y;
    item.width = r.width;
    item.height = r.height;
    return item;
}

class UiElement : public Component {
public:
    virtual void appendUi(UiContext& ctx) const = 0;
    // Elements that take pointers answer true for a press inside them.
    virtual bool takesPointer() const { return false; }
    virtual void pointerDown(float /*x*/, float /*y*/, draw::ScreenSize /*screen*/) {}
    virtual void pointerMove(float /*x*/, float /*y*/, draw::ScreenSize /*screen*/) {}
    virtual void pointerUp(float /*x*/, float /*y*/, draw::ScreenSize /*screen*/) {}

    ScreenRect rect(draw::ScreenSize screen) const { return screenRectOf(gameObject(), screen); }
};

} // namespace starhop
