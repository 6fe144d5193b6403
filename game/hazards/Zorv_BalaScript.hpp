#pragma once
// A turret's bullet. It turns once, when it is created, towards where the character then is, and
// flies straight on at its speed: a character that moves off the line is missed. It goes when it
// touches the character or the ground, and as soon as there is no character (a death or a teleport).
// Whether it kills is the template's business: a trigger tagged "Obstaculo" does.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class Zorv_BalaScript : public Behaviour {
public:
    // Scene values.
    float speed = 0.0f; // units per second along the bullet's own x axis; negative flies away

    void awake() override;
    void update() override;
    void onTriggerEnter(GameObject& other) override;

    void DestroyBala();

private:
    Ref<GameObject> player; // the character found at creation
};

} // namespace starhop
