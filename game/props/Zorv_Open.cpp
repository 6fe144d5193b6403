#include "game/props/Zorv_Open.hpp"

#include "game/bosses/Zorv_ScirptBoss.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/anim/Animator.hpp"

namespace starhop {

namespace {
// The touch shows at once; what it opens moves a moment later.
constexpr float kFlagsDelaySeconds = 0.5f;
// How long the switch stays deaf after it has worked.
constexpr float kLockSeconds = 10.0f;

Animator* animatorOf(const Ref<GameObject>& object) {
    return object ? object->getComponent<Animator>() : nullptr;
}
} // namespace

Zorv_Open::Zorv_Open() {
    defineSequence("AnimOn", [this] { return AnimOn(); });
}

void Zorv_Open::update() {
    if (Zorv_ScirptBoss::DeadPlayerBossLevel || Zorv_ScirptBoss::SwapColor) tint(colorBase);
}

void Zorv_Open::onTriggerEnter(GameObject& other) {
    if (other.tag() != "Player") return;
    tint(color);
    startSequence("AnimOn");
}

Sequence Zorv_Open::AnimOn() {
    co_await Wait{kFlagsDelaySeconds};
    // Every lowered flag goes to the first object, whichever index names it.
    Animator* first = anim_objects.empty() ? nullptr : animatorOf(anim_objects[0]);
    for (const std::string& flag : name_anim_bool_false)
        if (first) first->SetBool(flag, false);
    for (std::size_t i = 0; i < anim_objects.size(); ++i)
        if (Animator* animator = animatorOf(anim_objects[i])) animator->SetBool(name_anim_bool[i], true);

    Collider2D* touchZone = gameObject().getComponent<Collider2D>();
    if (touchZone) touchZone->setEnabled(false);
    co_await Wait{kLockSeconds};
    if (touchZone) touchZone->setEnabled(true);
}

void Zorv_Open::tint(draw::Color colour) {
    if (SpriteRenderer* sprite = colorObject ? colorObject->getComponent<SpriteRenderer>() : nullptr)
        sprite->color = colour;
}

} // namespace starhop
