#include "game/touch/RegisterTouch.hpp"

#include "game/touch/TouchControlPlacement.hpp"
#include "platform/core/Registry.hpp"

namespace starhop {

void registerTouch(ComponentRegistry& r) {
    r.add<TouchControlPlacement>("TouchControlPlacement").field("control", &TouchControlPlacement::control);
}

} // namespace starhop
