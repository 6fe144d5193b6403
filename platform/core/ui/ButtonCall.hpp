#pragma once
// A call that a button makes when clicked, set in the scene file: a script on an object of the same
// file, one of its registered operations, and that operation's argument (a scene name, an index).
//   "onClick": [{"target": "menu", "script": "MainMenuScript", "method": "ChangeScene", "argument": "LevelSelect"}]
#include "platform/core/FieldValues.hpp"
#include "platform/core/Handle.hpp"

#include <nlohmann/json.hpp>
#include <string>

namespace starhop {

struct ButtonCall {
    Ref<GameObject> target;
    std::string script;
    std::string method;
    nlohmann::json argument; // null when the operation takes none
};

// Checks the whole call when the scene loads: the object, its script, the operation and the argument.
void readValue(const nlohmann::json& v, ButtonCall& out, BindContext& ctx);
// Does nothing once the target object is gone.
void invoke(const ButtonCall& call);

} // namespace starhop
