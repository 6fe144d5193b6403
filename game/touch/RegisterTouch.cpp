/*
 * Gives the component registry the names by which the two touch scripts, their scene fields and
 * the editor's three methods can be reached.
 */
#include "game/touch/RegisterTouch.hpp"

#include "game/touch/TouchControlPlacement.hpp"
#include "game/touch/TouchLayoutEditor.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/ui/Slider.hpp"
#include "platform/core/ui/Text.hpp"

namespace starhop {

void registerTouch(ComponentRegistry& r) {
    r.add<TouchControlPlacement>("TouchControlPlacement").field("control", &TouchControlPlacement::control);
    using E = TouchLayoutEditor;
    // The editor's run-time state is left out on purpose of the list: Open sets all of it afresh.
    r.add<E>("TouchLayoutEditor")
        .field("panel", &E::panel)
        .field("joystick", &E::joystick)
        .field("jump", &E::jump)
        .field("slide", &E::slide)
        .field("sizeSlider", &E::sizeSlider)
        .field("sizeLabel", &E::sizeLabel)
        .method("Open", &E::Open)
        .method("Close", &E::Close)
        .method("Reset", &E::Reset);
}

} // namespace starhop
