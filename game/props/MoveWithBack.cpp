#include "game/props/MoveWithBack.hpp"

#include "game/level/GameManager.hpp"
#include "game/props/OwnAxes.hpp"
#include "game/props/Zorv_DownPlataform.hpp"
#include "platform/core/World.hpp"

namespace starhop {

namespace {
// Time to get ready before the platform moves: on a fresh level, and after a death, when the
// character needs longer to come back.
constexpr float kStartSeconds = 1.5f;
constexpr float kStartSecondsAfterDeath = 3.0f;

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

float along(Vec3 v, int axis) {
    return axis == kAxisX ? v.x : v.y;
}
} // namespace

MoveWithBack::MoveWithBack() {
    defineSequence("Iniciar", [this] { return Iniciar(); });
}

void MoveWithBack::awake() {
    iniciarBooleana = false;
    startSequence("Iniciar");
}

void MoveWithBack::update() {
    // The first shuttling platform to run after a death takes the flag down, so whichever platforms
    // run after it in the same frame (falling or shuttling) never see it.
    if (Zorv_DownPlataform::backPos) {
        transform().setPosition(posInicial);
        iniciarBooleana = false;
        startSequence("Iniciar");
        Zorv_DownPlataform::backPos = false;
    }
    if (iniciarBooleana && (eixoMovimento == kAxisX || eixoMovimento == kAxisY)) shuttle(eixoMovimento);
}

void MoveWithBack::shuttle(int axis) {
    float step = speed * World::current().deltaTime();
    float s = subir ? step : -step;
    moveAlongOwnAxes(transform(), axis == kAxisX ? Vec3{s, 0.0f, 0.0f} : Vec3{0.0f, s, 0.0f});
    // No clamp: the turn shows in the next frame's move, so a limit is overshot by up to one step.
    // With min at or above max the second test wins.
    float coordinate = along(transform().position(), axis);
    if (coordinate >= max) subir = false;
    if (coordinate <= min) subir = true;
}

Sequence MoveWithBack::Iniciar() {
    co_await Wait{GameManager::deaths != 0 ? kStartSecondsAfterDeath : kStartSeconds};
    iniciarBooleana = true;
}

} // namespace starhop
