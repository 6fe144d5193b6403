#pragma once
// Position, rotation and scale of an object relative to its parent, and the world values derived
// from the parent chain. The world values are worked out once and kept until the object or one of its
// parents moves, so the many objects that stand still cost nothing to ask, frame after frame.
#include "platform/core/Math.hpp"

#include <cstdint>
#include <vector>

namespace starhop {

class GameObject;
class Transform;

// How a transform's world values went out of date. Turns alone (its own or its parents') keep every
// object under the topmost one within the same distance of it; anything else is a shift.
enum class TransformMove { Turn, Shift };

// Told when a transform's world values go out of date (it or one of its parents moved), so what
// follows a transform need not ask it again and again whether it moved.
class TransformWatcher {
public:
    virtual void transformMoved(Transform& transform, TransformMove move) = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 worldDegrees);
    // Turns the object about its own axes by the given Euler angles.
    void rotateSelf(Vec3 degrees);

    Mat3 worldRotation() const;
    Mat3 worldMatrix() const; // rotation and scale
    Vec3 right() const;       // the object's own +x axis in the world
    Vec3 up() const;
    // True when the object is seen from behind (turned half way about y): its picture is mirrored.
    bool mirrored() const;
    // The in-plane angle of the object's up axis, for physics bodies and sprites (degrees, ccw).
    float planeAngleDegrees() const;
    // Changes whenever the world values change, so what is derived from them can be kept until then.
    uint64_t worldVersion() const { return world().version; }

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    // Re-parents; keepWorld keeps the world position and rotation (the local scale stays as it is).
    void setParent(Transform* newParent, bool keepWorld = true);
    GameObject& gameObject() const { return owner_; }
    // One watcher at a time (null for none). It hears of a move only once the world values have been
    // asked for since the last one (asking is how a watcher sees what the move did), and of the first
    // shift after turns.
    void setWatcher(TransformWatcher* watcher) { watcher_ = watcher; }
    TransformWatcher* watcher() const { return watcher_; }

private:
    struct WorldValues {
        Mat3 rotation;
        Mat3 matrix;
        Vec3 position;
        // Worked out when first asked: most moved transforms (a wheel's seats, what rides on them) are
        // asked for their position far more often than for their angle.
        float planeAngle = 0.0f;
        bool planeAngleKnown = false;
        bool unscaled = true;   // every local matrix up the chain is its rotation, bit for bit
        bool aboutZOnly = true; // every local rotation up the chain turns about z alone
        uint64_t version = 0;
    };
    const WorldValues& world() const;
    // Forgets the world values of this transform and everything under it. A transform whose values are
    // not known has none known below it either, and one shifted since they were known has everything
    // below it shifted too, so the walk stops there.
    void moved(TransformMove move);
    void updateLocalMatrix();

    GameObject& owner_;
    TransformWatcher* watcher_ = nullptr;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    Mat3 localRotation_; // from localEuler_, worked out when it is set
    Mat3 localMatrix_;   // localRotation_ times the local scale, worked out when either is set
    bool localMatrixIsRotation_ = true;
    mutable WorldValues world_;
    mutable bool worldKnown_ = false;
    mutable bool shifted_ = true; // shifted since the world values were last worked out
};

} // namespace starhop
