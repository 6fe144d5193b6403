#pragma once
// A shooter that does not aim: it fires its bullet at a fixed interval for as long as there is a
// character anywhere in the level, the first one at once. While there is no character (a death or a
// teleport) it waits at a full interval.
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"

namespace starhop {

class Zorv_VerticalShooter : public Behaviour {
public:
    // Scene values.
    TemplateRef bala = nullptr;
    float startBtwShots = 1.0f;
    SoundRef shotSound;

    void update() override;
    // Refuses a shooter with no bullet to fire.
    void validate(const SceneCheck& check) const override;

private:
    float timeBtwShots = 0.0f; // not set at creation: the first shot comes in the first frame
};

} // namespace starhop
