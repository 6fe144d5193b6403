#include "platform/core/Transform.hpp"

#include <algorithm>

namespace starhop {

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
    localEuler_ = degrees;
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
}

Mat3 Transform::worldRotation() const {
    Mat3 local = rotationFromEuler(localEuler_);
    return parent_ ? parent_->worldRotation() * local : local;
}

Mat3 Transform::worldMatrix() const {
    Mat3 local = rotationFromEuler(localEuler_) * Mat3::scale(localScale_);
    return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->position() + parent_->worldMatrix() * localPosition_;
}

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

void Transform::rotateSelf(Vec3 degrees) {
    setLocalEulerAngles(eulerFromRotation(rotationFromEuler(localEuler_) * rotationFromEuler(degrees)));
}

Vec3 Transform::right() const { return worldRotation().column(0); }
Vec3 Transform::up() const { return worldRotation().column(1); }

bool Transform::mirrored() const { return worldRotation().column(2).z < 0.0f; }

float Transform::planeAngleDegrees() const {
    Vec3 u = up();
    return std::atan2(-u.x, u.y) * kRadToDeg;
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
    if (keepWorld) {
        if (parent_) {
            localPosition_ = parent_->worldMatrix().inverse() * (worldPos - parent_->position());
            localEuler_ = eulerFromRotation(parent_->worldRotation().inverse() * worldRot);
        } else {
            localPosition_ = worldPos;
            localEuler_ = eulerFromRotation(worldRot);
        }
    }
}

} // namespace starhop
