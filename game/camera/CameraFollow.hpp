#pragma once
// The camera of sideways levels: follows the character's x between the level start and the
// level-end barrier, parks beyond them, eases home after a death and rests over the teleport section.
#include "game/camera/CameraFraming.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <optional>

namespace starhop {

class CameraFollow : public Behaviour {
public:
    Transform* target = nullptr; // the character's transform, valid in the frame it is found only
    float smooth = 5.0f;
    float posBarreiraFinal = 0.0f;
    float posCameraFinal = 0.0f;
    Vec3 posTeleportation;
    float posTeleportationBase = 0.0f;
    float posTeleportationBarreira = 0.0f;
    float posCameraFinalTeleportation = 0.0f;

    // The goal portal has been touched: the camera no longer rests over the teleport section.
    static bool gameOverCamera;

    void awake() override;
    void update() override;

    // The goal for a character at x, or none when the camera holds still this frame.
    std::optional<Vec3> goalFor(float px, bool teleported) const;
    CameraKind kind() const;
};

} // namespace starhop
