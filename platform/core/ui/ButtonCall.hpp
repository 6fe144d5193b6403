#pragma once
// A call that a button makes when clicked, set in the scene file: a script on an object of the same
// file, one of its registered operations, and that operation's argument (a scene name, an index).
//   "onClick": [{"target": "menu", "script": "MainMenuScript", "method": "ChangeScene", "argument": "LevelSelect"}]
#include "platform/core/CallArgument.hpp"
#include "platform/core/Handle.hpp"

#include <string>

namespace starhop {

class GameObject;

struct ButtonCall {
    Ref<GameObject> target;
    std::string script;
    std::string method;
    CallArgument argument;
};

// Does nothing once the target object is gone.
void invoke(const ButtonCall& call);

} // namespace starhop
