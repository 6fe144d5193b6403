#pragma once
// Physics steps at 50 Hz whatever the display's rate, so on a 60 Hz display a body's physics pose
// stands still on one drawn frame in six. Bodies are drawn between their last two physics poses
// instead, by the share of a step the clock has run past the latest one: a body moving at a steady
// speed moves on every drawn frame, one physics step behind. Only drawing reads these shifts;
// scripts, cameras and reports keep the physics poses.
#include "platform/core/Math.hpp"

#include <unordered_map>
#include <vector>

namespace starhop {

class GameObject;
struct BodyBinding;

// Where an object is drawn relative to where it is.
struct DrawnShift {
    Vec3 offset;
    float degrees = 0.0f;
};

class DrawnPoses {
public:
    // stepShare: the time the clock has run past the latest physics step, as a share of a step.
    DrawnPoses(const std::vector<BodyBinding*>& bodies, float stepShare);
    // The shift of the nearest body up the object's parent chain: children move and turn with it. A
    // body a script has moved since the latest step is drawn where the script put it, so a teleport
    // does not sweep across the level.
    DrawnShift shiftOf(const GameObject& object) const;
    // No shift moves anything farther than this along x or along y (with room for rounding to spare),
    // so what lies farther than this outside the view stays outside whatever its shift.
    float farthestShift() const { return farthest_; }

private:
    struct BodyShift {
        DrawnShift shift;
        Vec3 pivot; // the body's physics position, which its children turn about
    };
    std::unordered_map<const GameObject*, BodyShift> shifts_;
    float farthest_ = 0.0f;
};

} // namespace starhop
