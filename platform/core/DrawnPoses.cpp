#include "platform/core/DrawnPoses.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Physics2D.hpp"

#include <algorithm>
#include <cmath>

namespace starhop {

namespace {
// Room for the rounding of the sums a shifted position is made of.
constexpr float kRoundingRoom = 1.0f;

// The farthest any object under the body (the body's own object included) is from the pivot.
float longestArm(const GameObject& object, Vec3 pivot) {
    const Vec3 arm = object.transform().position() - pivot;
    float longest = std::sqrt(arm.x * arm.x + arm.y * arm.y);
    for (const GameObject* child : object.childObjects()) longest = std::max(longest, longestArm(*child, pivot));
    return longest;
}
} // namespace

DrawnPoses::DrawnPoses(const std::vector<BodyBinding*>& bodies, float stepShare) {
    float behind = 1.0f - std::clamp(stepShare, 0.0f, 1.0f);
    for (const BodyBinding* b : bodies) {
        if (!b->dynamic) continue; // the others move when scripts move them, frame by frame
        const Transform& t = b->object->transform();
        if (!(t.position() == b->syncedPosition) || t.planeAngleDegrees() != b->syncedAngle) continue;
        DrawnShift shift;
        shift.offset = (b->previousPosition - b->syncedPosition) * behind;
        // The short way round, so a turn through 180 degrees does not spin back the long way.
        shift.degrees = -std::remainder(b->syncedAngle - b->previousAngle, 360.0f) * behind;
        if (shift.offset == Vec3{} && shift.degrees == 0.0f) continue;
        shifts_[b->object] = {shift, b->syncedPosition};
        // A turn by an angle moves a point at a distance from the pivot by at most that distance
        // times the angle in radians.
        float reach = std::max(std::fabs(shift.offset.x), std::fabs(shift.offset.y));
        if (shift.degrees != 0.0f)
            reach += longestArm(*b->object, b->syncedPosition) * std::fabs(shift.degrees * kDegToRad);
        farthest_ = std::max(farthest_, reach + kRoundingRoom);
    }
}

DrawnShift DrawnPoses::shiftOf(const GameObject& object) const {
    if (shifts_.empty()) return {};
    for (const GameObject* o = &object; o; o = o->parentObject())
        if (auto it = shifts_.find(o); it != shifts_.end()) {
            const BodyShift& body = it->second;
            DrawnShift shift = body.shift;
            if (o == &object || shift.degrees == 0.0f) return shift;
            Vec3 arm = object.transform().position() - body.pivot;
            float radians = shift.degrees * kDegToRad, c = std::cos(radians), s = std::sin(radians);
            shift.offset =
                shift.offset + Vec3{arm.x * c - arm.y * s - arm.x, arm.x * s + arm.y * c - arm.y, 0.0f};
            return shift;
        }
    return {};
}

} // namespace starhop
