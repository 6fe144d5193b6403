/*
 * Works out where a screen element lands, in real pixels, by walking up the object tree:
 * screenRect asks screenRectOf for the parent's rectangle, which calls screenRect again until an
 * object has no parent or no RectTransform. Nothing is cached, so each call repeats the walk.
 */
#include "platform/core/ui/RectTransform.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace starhop {

ScreenRect insideInsets(draw::ScreenSize screen, const draw::Insets& in) {
    const float width = float(screen.width), height = float(screen.height);
    // An inset larger than the screen is cut to it, so the rectangle shrinks to zero size at the
    // edge.
    const float left = std::clamp(in.left, 0.0f, width), top = std::clamp(in.top, 0.0f, height);
    return {left, top, std::max(0.0f, width - left - std::max(0.0f, in.right)),
            std::max(0.0f, height - top - std::max(0.0f, in.bottom))};
}

ScreenRect screenRectOf(const GameObject& object, draw::ScreenSize screen) {
    if (auto* rect = object.getComponent<RectTransform>()) return rect->screenRect(screen);
    return {0.0f, 0.0f, float(screen.width), float(screen.height)};
}

ScreenRect RectTransform::screenRect(draw::ScreenSize screen) const {
    if (keepsToSafeArea && gameObject().world())
        return insideInsets(screen, gameObject().world()->settings().safeArea);
    ScreenRect parent{0.0f, 0.0f, float(screen.width), float(screen.height)};
    if (GameObject* up = gameObject().parentObject()) parent = screenRectOf(*up, screen);
    if (stretch) return parent;
    float scale = float(screen.height) / kReferenceHeight;
    ScreenRect r;
    r.width = size.x * scale;
    r.height = size.y * scale;
    // On a 2560x1440 screen the scale is 2, so with no parent, anchor.x 1, pivot.x 1, offset -20
    // and size 100 give 2560 - 40 - 200 = 2320.
    r.x = parent.x + anchor.x * parent.width + anchoredPosition.x * scale - pivot.x * r.width;
    r.y = parent.y + anchor.y * parent.height + anchoredPosition.y * scale - pivot.y * r.height;
    return r;
}

} // namespace starhop
