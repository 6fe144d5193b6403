#include "game/camera/CameraFollowYTopAxis.hpp"

#include "game/camera/CameraEasing.hpp"
#include "game/level/GameManager.hpp"
#include "platform/core/World.hpp"

namespace starhop {

std::optional<Vec3> CameraFollowYTopAxis::goalFor(float py) const {
    if (py > posInicial && py < posBarreiraFinal) return Vec3{0.0f, py, kCameraDepth};
    // Below the start limit the camera rests over the level origin: height 0, not posInicial.
    if (py < posInicial) return kCameraHome;
    if (py >= posBarreiraFinal) return Vec3{0.0f, posCameraFinal, kCameraDepth};
    return std::nullopt;
}

void CameraFollowYTopAxis::update() {
    World& world = World::current();
    GameObject* player = world.findWithTag("Player");
    target = player ? &player->transform() : nullptr;
    std::optional<Vec3> goal;
    if (target)
        goal = goalFor(target->position().y);
    else if (GameManager::dead_state)
        goal = kCameraHome;
    if (goal) transform().setPosition(easeToward(transform().position(), *goal, world.deltaTime(), smooth));
}

} // namespace starhop
