/*
 * Turns the target a little each frame, after asking whether its animator flag allows it. The
 * per-frame query and the load check find the flag's object through one helper, so the object
 * checked is the object read. A flag that goes down just leaves the wheel at its present angle.
 */
#include "game/props/Zorv_RotacaoScript.hpp"

#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"

#include <algorithm>

namespace starhop {

void Zorv_RotacaoScript::update() {
    if (!rotationManager || !spinning()) return;
    // Scaled by frame time, so the rate does not hang on the frame rate: at speed 90, a 0.02 s
    // frame turns it 1.8 degrees.
    rotationManager->transform().rotateSelf({0.0f, 0.0f, World::current().deltaTime() * float(speed)});
}

bool Zorv_RotacaoScript::spinning() const {
    if (spinFlag.empty()) return true;
    const GameObject* holder = flagHolder();
    const Animator* animator = holder ? holder->getComponent<Animator>() : nullptr;
    // A missing holder or animator counts as a lowered flag, so the wheel stands still.
    return animator && animator->GetBool(spinFlag);
}

const GameObject* Zorv_RotacaoScript::flagHolder() const {
    return spinFlagOf ? spinFlagOf.get() : rotationManager.get();
}

void Zorv_RotacaoScript::validate(const SceneCheck& check) const {
    if (spinFlag.empty()) return;
    const GameObject* holder = flagHolder();
    // The lines below rely on fail not returning, since they use holder unchecked.
    if (!holder) check.fail("spinFlagOf", "the spin flag \"" + spinFlag + "\" needs an object to read it on");
    const Animator* animator = holder->getComponent<Animator>();
    const auto& controller = animator ? animator->controller.controller : nullptr;
    if (!controller)
        check.fail("spinFlag", "object \"" + holder->name() +
                                   "\" has no animation state machine to hold the flag \"" + spinFlag + "\"");
    const std::vector<std::string> known = controller->flags();
    if (std::find(known.begin(), known.end(), spinFlag) == known.end())
        check.fail("spinFlag", "the animation \"" + controller->name + "\" of object \"" + holder->name() +
                                   "\" does not have the flag \"" + spinFlag + "\"");
}

} // namespace starhop
