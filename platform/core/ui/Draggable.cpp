#include "platform/core/ui/Draggable.hpp"

#include "platform/core/GameObject.hpp"

namespace starhop {

void Draggable::pointerDown(float x, float y, draw::ScreenSize) {
    held_ = true;
    ++presses_;
    lastX_ = x;
    lastY_ = y;
}

// Moved by the pointer's travel, so the rectangle keeps its anchor and pivot, wherever they are.
void Draggable::pointerMove(float x, float y, draw::ScreenSize screen) {
    RectTransform* rect = gameObject().getComponent<RectTransform>();
    if (!held_ || !rect || screen.height <= 0) return;
    const float toReference = RectTransform::kReferenceHeight / float(screen.height);
    rect->anchoredPosition.x += (x - lastX_) * toReference;
    rect->anchoredPosition.y += (y - lastY_) * toReference;
    lastX_ = x;
    lastY_ = y;
}

void Draggable::pointerUp(float x, float y, draw::ScreenSize screen) {
    pointerMove(x, y, screen);
    held_ = false;
}

} // namespace starhop
