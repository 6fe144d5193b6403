#include "game/camera/CameraFollow.hpp"

#include "game/camera/CameraEasing.hpp"
#include "game/level/GameManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/World.hpp"

namespace starhop {

bool CameraFollow::gameOverCamera = false;

namespace {
// The view drops this far below the camera, so the character and the goal play above the touch
// controls along the bottom of the screen.
constexpr float kFramingDrop = 1.5f;
} // namespace

void CameraFollow::awake() {
    gameOverCamera = false;
    if (Camera* camera = gameObject().getComponent<Camera>()) camera->viewOffset = {0.0f, -kFramingDrop};
}

std::optional<Vec3> CameraFollow::goalFor(float px, bool teleported) const {
    if (!teleported) {
        if (px > 0.0f && px < posBarreiraFinal) return Vec3{px, 0.0f, kCameraDepth};
        if (px < 0.0f) return Vec3{0.0f, 0.0f, kCameraDepth};
        if (px >= posBarreiraFinal) return Vec3{posCameraFinal, 0.0f, kCameraDepth};
        return std::nullopt;
    }
    if (px < posTeleportationBase && px > posTeleportationBarreira)
        return Vec3{px, posTeleportation.y, kCameraDepth};
    if (px > posTeleportationBase) return posTeleportation;
    if (px <= posTeleportationBarreira)
        return Vec3{posCameraFinalTeleportation, posTeleportation.y, kCameraDepth};
    return std::nullopt;
}

void CameraFollow::update() {
    World& world = World::current();
    float dt = world.deltaTime();
    Transform& camera = transform();
    GameObject* player = world.findWithTag("Player");
    target = player ? &player->transform() : nullptr;
    if (target) {
        if (auto goal = goalFor(target->position().x, GameManager::teleportation_state))
            camera.setPosition(easeToward(camera.position(), *goal, dt, smooth));
        return;
    }
    if (GameManager::dead_state)
        camera.setPosition(easeToward(camera.position(), {0.0f, 0.0f, kCameraDepth}, dt, smooth));
    if (GameManager::teleportation_state && !gameOverCamera)
        camera.setPosition(easeToward(camera.position(), posTeleportation, dt, smooth));
}

} // namespace starhop
