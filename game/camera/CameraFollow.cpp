/*
 * Each frame this frames the view, looks up the object tagged "Player" and eases the camera toward
 * the point goalFor picks from its x. Without a character, the GameManager flags decide whether
 * the camera eases home, eases toward the teleport section or stays put.
 */
#include "game/camera/CameraFollow.hpp"

#include "game/camera/CameraEasing.hpp"
#include "game/camera/CameraFraming.hpp"
#include "game/level/GameManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/World.hpp"

namespace starhop {

bool CameraFollow::gameOverCamera = false;

void CameraFollow::awake() {
    // Being static, the flag outlives a scene load, so each camera lowers it on waking.
    gameOverCamera = false;
}

// Limits that keep the camera over the origin wherever the character goes make one fixed screen
// (the boss arenas).
CameraKind CameraFollow::kind() const {
    return posBarreiraFinal <= 0.0f && posCameraFinal == 0.0f ? CameraKind::FixedScreen
                                                              : CameraKind::Sideways;
}

std::optional<Vec3> CameraFollow::goalFor(float px, bool teleported) const {
    if (!teleported) {
        // With posBarreiraFinal at 50, x = 30 gives a goal of 30 and x = 50 gives posCameraFinal.
        // At exactly 0 no branch matches, so the camera holds still.
        if (px > 0.0f && px < posBarreiraFinal) return Vec3{px, 0.0f, kCameraDepth};
        if (px < 0.0f) return Vec3{0.0f, 0.0f, kCameraDepth};
        if (px >= posBarreiraFinal) return Vec3{posCameraFinal, 0.0f, kCameraDepth};
        return std::nullopt;
    }
    // This section runs toward smaller x: posTeleportationBase is its right limit and
    // posTeleportationBarreira its left. Exactly on the base there is no goal.
    if (px < posTeleportationBase && px > posTeleportationBarreira)
        return Vec3{px, posTeleportation.y, kCameraDepth};
    if (px > posTeleportationBase) return posTeleportation;
    if (px <= posTeleportationBarreira)
        return Vec3{posCameraFinalTeleportation, posTeleportation.y, kCameraDepth};
    return std::nullopt;
}

void CameraFollow::update() {
    if (Camera* view = gameObject().getComponent<Camera>()) frameView(*view, kind());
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
    // Not an else: with both flags up, this step starts from the position the homeward step has
    // just set.
    if (GameManager::teleportation_state && !gameOverCamera)
        camera.setPosition(easeToward(camera.position(), posTeleportation, dt, smooth));
}

} // namespace starhop
