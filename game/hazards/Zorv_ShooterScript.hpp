#pragma once
// A turret that guards a rectangle of the level. While the character stands inside it (limits
// included) the turret turns to face it and fires one bullet every startBtwShots seconds. The
// countdown stands still while the character is outside, and waits at a full interval while there is
// no character at all (during a death or a teleport).
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class Transform;

class Zorv_ShooterScript : public Behaviour {
public:
    // Scene values.
    Ref<GameObject> player; // overwritten every frame by the live character
    float startBtwShots = 1.0f;
    TemplateRef balaPrefab = nullptr;
    float xInicial = 0.0f;
    float xFinal = 0.0f;
    float yInicial = 0.0f;
    float yFinal = 0.0f;
    SoundRef shotSound;

    void awake() override;
    void update() override;
    // Refuses a turret with no bullet or a zone whose limits are the wrong way round.
    void validate(const SceneCheck& check) const override;

private:
    bool inZone(Vec3 p) const;
    void fire();

    float timeBtwShots = 0.0f;
};

} // namespace starhop
