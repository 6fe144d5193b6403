// What a switch needs to open anything, checked when the level loads: a flag for every object, an
// animation state machine on each of them that knows the flag, and a sprite to tint. A switch that
// would set a flag nobody reads, or none at all, is refused instead of silently doing nothing.
#include "game/props/Zorv_Open.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/anim/Animator.hpp"

#include <algorithm>
#include <string>

namespace starhop {

namespace {
std::string entry(const char* field, std::size_t i) {
    return "entry " + std::to_string(i) + " of \"" + field + "\"";
}

void requireFlag(const SceneCheck& check, const GameObject& target, const std::string& flag,
                 const char* field, std::size_t i) {
    const Animator* animator = target.getComponent<Animator>();
    const auto& controller = animator ? animator->controller.controller : nullptr;
    if (!controller)
        check.fail(field, "object \"" + target.name() + "\" (for " + entry(field, i) +
                              ") has no animation state machine to set flags on");
    const std::vector<std::string> known = controller->flags();
    if (std::find(known.begin(), known.end(), flag) == known.end())
        check.fail(field, entry(field, i) + " names the flag \"" + flag + "\", which the animation \"" +
                              controller->name + "\" of object \"" + target.name() + "\" does not have");
}
} // namespace

void Zorv_Open::validate(const SceneCheck& check) const {
    if (name_anim_bool.size() < anim_objects.size())
        check.fail("name_anim_bool", "has " + std::to_string(name_anim_bool.size()) + " flags for the " +
                                         std::to_string(anim_objects.size()) +
                                         " objects of \"anim_objects\"; each object needs its flag");
    if (anim_objects.empty() && !name_anim_bool_false.empty())
        check.fail("name_anim_bool_false",
                   "lowers flags on the first object of \"anim_objects\", which is empty");
    for (std::size_t i = 0; i < anim_objects.size(); ++i) {
        const GameObject* target = anim_objects[i].get();
        if (!target) check.fail("anim_objects", entry("anim_objects", i) + " names no object");
        requireFlag(check, *target, name_anim_bool[i], "name_anim_bool", i);
    }
    for (std::size_t i = 0; i < name_anim_bool_false.size(); ++i)
        requireFlag(check, *anim_objects[0].get(), name_anim_bool_false[i], "name_anim_bool_false", i);
    if (!colorObject || !colorObject->getComponent<SpriteRenderer>())
        check.fail("colorObject", "the switch needs an object with a sprite to tint");
}

} // namespace starhop
