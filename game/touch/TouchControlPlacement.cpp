#include "game/touch/TouchControlPlacement.hpp"

#include "game/touch/StoredTouchLayout.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/core/ui/RectTransform.hpp"

namespace starhop {

std::optional<TouchControl> touchControlNamed(const std::string& name) {
    if (name == "joystick") return TouchControl::Joystick;
    if (name == "jump") return TouchControl::Jump;
    if (name == "slide") return TouchControl::Slide;
    if (name == "pause") return TouchControl::Pause;
    return std::nullopt;
}

ScreenMetrics TouchControlPlacement::currentScreen() {
    World& world = World::current();
    return {world.drawer().screenSize(), world.drawer().pixelsPerInch(), world.settings().safeArea};
}

void TouchControlPlacement::validate(const SceneCheck& check) const {
    if (!touchControlNamed(control))
        check.fail("control", "\"" + control + "\" is none of \"joystick\", \"jump\", \"slide\", \"pause\"");
    if (!gameObject().getComponent<RectTransform>())
        check.fail("control", "the control needs a RectTransform to be placed by");
}

void TouchControlPlacement::start() {
    place();
}

void TouchControlPlacement::update() {
    place();
}

void TouchControlPlacement::place() {
    const std::optional<TouchControl> which = touchControlNamed(control);
    RectTransform* rect = gameObject().getComponent<RectTransform>();
    // Both cases are refused by validate; here they only leave the rectangle as it was.
    if (!which || !rect) return;
    const ScreenMetrics screen = currentScreen();
    putOnScreen(*rect, controlRect(*which, screen, loadTouchLayout(World::current().store())), screen.size);
}

// A rectangle's units are pixels of the reference height.
void putOnScreen(RectTransform& rect, const ScreenRect& r, draw::ScreenSize screen) {
    // On a screen twice the reference height the factor is 0.5, so a 200 pixel side becomes 100
    // units. The lower bound of 1 avoids dividing by a zero height.
    const float toReference = RectTransform::kReferenceHeight / float(std::max(1, screen.height));
    rect.stretch = false;
    // With anchor and pivot both at (0, 0), r's own corner serves as the position, with no offset
    // for its size.
    rect.anchor = {0.0f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = {r.x * toReference, r.y * toReference};
    rect.size = {r.width * toReference, r.height * toReference};
}

} // namespace starhop
