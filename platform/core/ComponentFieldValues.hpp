#pragma once
// How the engine components' own kinds of fields are read from a scene file: a button's calls and an
// animator's state machine. Only scene loading and registration see these.
#include "platform/core/FieldValues.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/ButtonCall.hpp"

namespace starhop {

// Checks the whole call when the scene loads: the object, its script, the operation and the argument.
void readValue(const nlohmann::json& v, ButtonCall& out, BindContext& ctx);
// Reads "name" as assets/animations/name.json, checked when the scene loads.
void readValue(const nlohmann::json& v, AnimationControllerRef& out, BindContext& ctx);

} // namespace starhop
