#include "platform/core/ui/RectTransform.hpp"

#include "platform/core/GameObject.hpp"

namespace starhop {

ScreenRect screenRectOf(const GameObject& object, draw::ScreenSize screen) {
    if (auto* rect = object.getComponent<RectTransform>()) return rect->screenRect(screen);
    return {0.0f, 0.0f, float(screen.width), float(screen.height)};
}

ScreenRect RectTransform::screenRect(draw::ScreenSize screen) const {
    ScreenRect parent{0.0f, 0.0f, float(screen.width), float(screen.height)};
    if (GameObject* up = gameObject().parentObject()) parent = screenRectOf(*up, screen);
    if (stretch) return parent;
    float scale = float(screen.height) / kReferenceHeight;
    ScreenRect r;
    r.width = size.x * scale;
    r.height = size.y * scale;
    r.x = parent.x + anchor.x * parent.width + anchoredPosition.x * scale - pivot.x * r.width;
    r.y = parent.y + anchor.y * parent.height + anchoredPosition.y * scale - pivot.y * r.height;
    return r;
}

} // namespace starhop
