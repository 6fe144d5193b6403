#pragma once
// The camera of levels that run downwards: follows the character's height from the level start
// down to the level-end barrier, parks beyond them, and eases home after a death.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <optional>

namespace starhop {

class CameraFollowYAxis : public Behaviour {
public:
    Transform* target = nullptr; // the character's transform, valid in the frame it is found only
    float smooth = 5.0f;
    float posInicial = 0.0f;       // the start limit: above it the camera stays over the start
    float posBarreiraFinal = 0.0f; // the end limit, below posInicial
    float posCameraFinal = 0.0f;   // camera height while the character is at or below the end limit

    void update() override;

    // The goal for a character at height py, or none when the camera holds still this frame.
    std::optional<Vec3> goalFor(float py) const;
};

} // namespace starhop
