#pragma once
// The visible side of a portal: when the character goes in (or its removal has already begun) the
// end effect plays where the portal stands, and the goal portal then removes itself. A teleport
// portal (tagged "Teleportation") stays and works again.
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"

namespace starhop {

class Zorv_PortalScript : public Behaviour {
public:
    // Scene values.
    TemplateRef particle_end = nullptr; // the end effect, a copy of which plays at the portal

    void onTriggerEnter(GameObject& other) override;
    void validate(const SceneCheck& check) const override;
};

} // namespace starhop
