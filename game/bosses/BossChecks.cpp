// What a boss needs to fight, checked when its arena loads: at least two attacks, so that the next
// one can always differ from the last, each a flag its animation state machine knows, and a body
// whose look can change. A boss that would hang on its first attack is refused instead.
#include "game/bosses/BossBody.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/anim/Animator.hpp"

#include <algorithm>

namespace starhop {

void BossBody::validate(const SceneCheck& check) const {
    if (chaves.size() < 2)
        check.fail("chaves",
                   "has " + std::to_string(chaves.size()) +
                       " attack flags; a boss needs two at least, so that no attack follows itself");
    if (!anim) check.fail("anim", "the boss needs an object with an animation state machine to attack with");
    const auto& controller = anim->controller.controller;
    if (!controller) check.fail("anim", "object \"" + anim->gameObject().name() + "\" has no animation file");
    const std::vector<std::string> known = controller->flags();
    for (const std::string& flag : chaves)
        if (std::find(known.begin(), known.end(), flag) == known.end())
            check.fail("chaves", "names the flag \"" + flag + "\", which the animation \"" +
                                     controller->name + "\" of object \"" + anim->gameObject().name() +
                                     "\" does not have");
    if (!spriteObject) check.fail("spriteObject", "the boss needs a body with a sprite to show its looks");
}

} // namespace starhop
