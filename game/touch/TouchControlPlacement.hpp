#pragma once
// Puts one touch control where the layout wants it on this screen, every frame, so a turned phone
// or a resized window has its controls in the corners at once and a layout the player changed
// shows in the next level.
#include "game/touch/TouchLayout.hpp"
#include "platform/core/Behaviour.hpp"

#include <string>

namespace starhop {

class TouchControlPlacement : public Behaviour {
public:
    // Scene values: which control the object is ("joystick", "jump", "slide" or "pause").
    std::string control;

    void validate(const SceneCheck& check) const override;
    void start() override;
    void update() override;

    // The screen as the world's drawer and device describe it.
    static ScreenMetrics currentScreen();

private:
    void place();
};

// Sets a rectangle whose parent is the whole screen to cover r (pixels).
void putOnScreen(RectTransform& rect, const ScreenRect& r, draw::ScreenSize screen);

// The control a scene value names; a name that is none of the four is refused when the scene loads.
std::optional<TouchControl> touchControlNamed(const std::string& name);

} // namespace starhop
