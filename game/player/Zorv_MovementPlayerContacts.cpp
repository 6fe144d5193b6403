// What the character does when it touches tagged objects of the level: the goal portal ends the run,
// a teleport portal sends it to the level's second area, obstacles kill on entering and water on
// leaving, moving platforms carry it, springboards throw it up. Deaths and teleports are the level
// controller's to carry out; every sound plays on the level's shared effects source.
#include "game/camera/CameraFollow.hpp"
#include "game/level/GameManager.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/World.hpp"

namespace starhop {

namespace {
// A springboard throws the character straight up at this speed, dropping any run it had.
constexpr Vec2 kSpringboardLaunch{0.0f, 30.0f};

// Looked up at the moment of the contact, as the controller is the one object that outlives characters.
Ref<GameManager> levelController() {
    GameObject* controller = World::current().findWithTag("GameController");
    return Ref<GameManager>(controller ? controller->getComponent<GameManager>() : nullptr);
}
} // namespace

void Zorv_MovementPlayer::onTriggerEnter(GameObject& other) {
    if (other.tag() == "Portal") {
        gameOver = true;
        CameraFollow::gameOverCamera = true;
        GameManager::gameover_booleana = true;
        playEffect(portalSound);
        World::current().destroy(&gameObject());
    }
    if (other.tag() == "Teleportation") {
        teleportation = levelController();
        playEffect(portalSound);
        if (GameManager* level = teleportation.get()) level->TeleportationGame();
    }
    if (other.tag() == "Obstaculo") die();
}

// Water is safe to be in: the character drowns when it comes out of it.
void Zorv_MovementPlayer::onTriggerExit(GameObject& other) {
    if (other.tag() == "Water") die();
}

void Zorv_MovementPlayer::onCollisionEnter(GameObject& other) {
    if (other.tag() == "PlatformMoving") {
        // Riding: the platform's motion carries its children. Only the facing (y) is kept of the
        // rotation, so landing on a tilted platform does not leave the character leaning.
        transform().setParent(&other.transform(), true);
        Vec3 angles = transform().eulerAngles();
        transform().setEulerAngles({angles.x, angles.y, 0.0f});
    }
    if (other.tag() == "PlatformJump") {
        playEffect(jumpSound);
        if (rb) rb->setVelocity(kSpringboardLaunch);
    }
}

void Zorv_MovementPlayer::onCollisionExit(GameObject& other) {
    if (other.tag() == "PlatformMoving") transform().setParent(nullptr, true);
}

void Zorv_MovementPlayer::die() {
    playEffect(deadSound);
    if (effect) World::current().instantiate(*effect, transform().position());
    restart = levelController();
    if (GameManager* level = restart.get()) level->RestartGame();
}

} // namespace starhop
