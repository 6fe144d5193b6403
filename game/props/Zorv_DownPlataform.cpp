#include "game/props/Zorv_DownPlataform.hpp"

#include "game/props/OwnAxes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/World.hpp"

namespace starhop {

namespace {
// How long the platform holds the character before it gives way.
constexpr float kFallDelaySeconds = 1.0f;
} // namespace

bool Zorv_DownPlataform::backPos = false;

Zorv_DownPlataform::Zorv_DownPlataform() {
    defineSequence("Fall", [this] { return Fall(); });
}

void Zorv_DownPlataform::awake() {
    backPos = false;
    down = false;
}

void Zorv_DownPlataform::onCollisionEnter(GameObject& other) {
    if (other.tag() != "Player") return;
    backPos = false;
    down = true;
}

void Zorv_DownPlataform::update() {
    if (backPos) {
        down = false;
        setSolid(true);
        Vec3 p = transform().position();
        transform().setPosition({p.x, yInicial, p.z});
    }
    // Every landed frame starts its own delayed step, so the sinking runs a second behind the
    // frames that feed it and goes on for a second after the platform passes yFinal.
    if (down && transform().position().y >= yFinal) startSequence("Fall");
}

Sequence Zorv_DownPlataform::Fall() {
    co_await Wait{kFallDelaySeconds};
    // The frame time of the frame in which the wait ends, not of the one that started it.
    moveAlongOwnAxes(transform(), {0.0f, World::current().deltaTime() * float(speed), 0.0f});
    setSolid(false);
}

void Zorv_DownPlataform::setSolid(bool solid) {
    if (auto* collider = gameObject().getComponent<Collider2D>()) collider->setTrigger(!solid);
}

} // namespace starhop
