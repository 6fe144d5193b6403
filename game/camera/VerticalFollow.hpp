#pragma once
// The frame step both vertical cameras share: frame the view for the screen, find the character
// anew, ease toward the goal its height gives, and with no character ease home only while the dead
// character is being replaced.
#include "game/camera/CameraEasing.hpp"
#include "game/camera/CameraFraming.hpp"
#include "game/level/GameManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"

#include <optional>

namespace starhop {

template <class GoalForHeight>
void followVertically(Transform& camera, Transform*& target, float smooth, CameraKind kind,
                      GoalForHeight goalFor) {
    if (Camera* view = camera.gameObject().getComponent<Camera>()) frameView(*view, kind);
    World& world = World::current();
    GameObject* player = world.findWithTag("Player");
    target = player ? &player->transform() : nullptr;
    std::optional<Vec3> goal;
    if (target)
        goal = goalFor(target->position().y);
    else if (GameManager::dead_state)
        goal = kCameraHome;
    if (goal) camera.setPosition(easeToward(camera.position(), *goal, world.deltaTime(), smooth));
}

} // namespace starhop
