#include "platform/core/Transform.hpp"

#include "platform/core/Handle.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace starhop {

void Transform::moved(TransformMove move) {
    if (move == TransformMove::Turn ? !worldKnown_ : shifted_) return;
    worldKnown_ = false;
    if (move == TransformMove::Shift) shifted_ = true;
    if (watcher_) watcher_->transformMoved(*this, move);
    for (Transform* child : children_) child->moved(move);
}

const Transform::WorldValues& Transform::world() const {
    if (worldKnown_) return world_;
    if (parent_) {
        const WorldValues& above = parent_->world();
        world_.aboutZOnly = above.aboutZOnly && turnsAboutZOnly(localEuler_);
        world_.rotation =
            world_.aboutZOnly ? productAboutZ(above.rotation, localRotation_) : above.rotation * localRotation_;
        // With a scale of one all the way up, the matrix is the same product of the same numbers.
        world_.unscaled = above.unscaled && localMatrixIsRotation_;
        world_.matrix = world_.unscaled ? world_.rotation : above.matrix * localMatrix_;
        world_.position = above.position + above.matrix * localPosition_;
    } else {
        world_.rotation = localRotation_;
        world_.aboutZOnly = turnsAboutZOnly(localEuler_);
        world_.matrix = localMatrix_;
        world_.unscaled = localMatrixIsRotation_;
        world_.position = localPosition_;
    }
    world_.planeAngleKnown = false;
    shifted_ = false;
    static uint64_t versions = 0;
    world_.version = ++versions;
    worldKnown_ = true;
    return world_;
}

void Transform::updateLocalMatrix() {
    // Most objects keep a scale of one, and then the product is the rotation itself, bit for bit: its
    // entries are finite (from finite angles) and its zeros positive (rotationFromEuler makes them so).
    const bool unitScale = localScale_ == Vec3{1.0f, 1.0f, 1.0f};
    const bool finite = std::isfinite(localEuler_.x) && std::isfinite(localEuler_.y) && std::isfinite(localEuler_.z);
    localMatrixIsRotation_ = unitScale && finite;
    localMatrix_ = localMatrixIsRotation_ ? localRotation_ : localRotation_ * Mat3::scale(localScale_);
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    moved(TransformMove::Shift);
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
    localEuler_ = degrees;
    localRotation_ = rotationFromEuler(degrees);
    updateLocalMatrix();
    moved(TransformMove::Turn);
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    updateLocalMatrix();
    moved(TransformMove::Shift);
}

Mat3 Transform::worldRotation() const { return world().rotation; }

Mat3 Transform::worldMatrix() const { return world().matrix; }

Vec3 Transform::position() const { return world().position; }

void Transform::setPosition(Vec3 world) {
    if (!parent_) {
        setLocalPosition(world);
        return;
    }
    setLocalPosition(parent_->worldMatrix().inverse() * (world - parent_->position()));
}

Vec3 Transform::eulerAngles() const { return eulerFromRotation(worldRotation()); }

void Transform::setEulerAngles(Vec3 worldDegrees) {
    Mat3 world = rotationFromEuler(worldDegrees);
    if (!parent_) {
        setLocalEulerAngles(worldDegrees);
        return;
    }
    setLocalEulerAngles(eulerFromRotation(parent_->worldRotation().inverse() * world));
}

namespace {
// The last few turns asked of rotateSelf with their rotations: what spins turns by the same step frame
// after frame (a fixed frame time times its rate), so the rotation of a step is worked out once.
const Mat3& rotationOfStep(Vec3 degrees) {
    struct Kept {
        Vec3 degrees;
        Mat3 rotation;
    };
    constexpr std::size_t kKept = 4;
    thread_local Kept kept[kKept];
    thread_local std::size_t filled = 0, next = 0;
    // The same bits give the same rotation, signed zeros and all.
    const auto bitsOf = [](Vec3 v) {
        std::array<uint32_t, 3> bits;
        static_assert(sizeof bits == sizeof v);
        std::memcpy(bits.data(), &v, sizeof v);
        return bits;
    };
    const auto asked = bitsOf(degrees);
    for (std::size_t i = 0; i < filled; ++i)
        if (const auto bits = bitsOf(kept[i].degrees); bits[0] == asked[0] && bits[1] == asked[1] && bits[2] == asked[2])
            return kept[i].rotation;
    Kept& slot = kept[next];
    slot = {degrees, rotationFromEuler(degrees)};
    next = (next + 1) % kKept;
    filled = std::max(filled, next == 0 ? kKept : next);
    return slot.rotation;
}
} // namespace

void Transform::rotateSelf(Vec3 degrees) {
    const Mat3& step = rotationOfStep(degrees);
    if (turnsAboutZOnly(localEuler_) && turnsAboutZOnly(degrees)) {
        // Two turns about z (a spinning wheel): of their product only the two entries that give its
        // angle are worked out, as the full product would have them; the rest are the zeros and the one
        // of a turn about z, so the angles are those eulerFromRotation would find.
        const auto& a = localRotation_.m;
        const auto& b = step.m;
        const float sine = a[1][0] * b[0][0] + a[1][1] * b[1][0] + a[1][2] * b[2][0];
        const float cosine = a[1][0] * b[0][1] + a[1][1] * b[1][1] + a[1][2] * b[2][1];
        setLocalEulerAngles({-0.0f, 0.0f, wrapDegrees(std::atan2(sine, cosine) * kRadToDeg)});
        return;
    }
    setLocalEulerAngles(eulerFromRotation(localRotation_ * step));
}

Vec3 Transform::right() const { return worldRotation().column(0); }
Vec3 Transform::up() const { return worldRotation().column(1); }

bool Transform::mirrored() const { return worldRotation().column(2).z < 0.0f; }

float Transform::planeAngleDegrees() const {
    const WorldValues& w = world();
    if (!w.planeAngleKnown) {
        const Vec3 up = w.rotation.column(1);
        world_.planeAngle = std::atan2(-up.x, up.y) * kRadToDeg;
        world_.planeAngleKnown = true;
    }
    return w.planeAngle;
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return; // never under one's own child
    Vec3 worldPos = position();
    Mat3 worldRot = worldRotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    ++activity::changes; // what is active below depends on the parents
    moved(TransformMove::Shift);
    if (keepWorld) {
        if (parent_) {
            setLocalPosition(parent_->worldMatrix().inverse() * (worldPos - parent_->position()));
            setLocalEulerAngles(eulerFromRotation(parent_->worldRotation().inverse() * worldRot));
        } else {
            setLocalPosition(worldPos);
            setLocalEulerAngles(eulerFromRotation(worldRot));
        }
    }
}

} // namespace starhop
