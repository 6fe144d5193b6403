#pragma once
// The buttons that leave a level, for the result screen and the in-level menu that every level shares:
// they name no scene of their own. Retry opens the level again, Next the level after it in the game's
// order (or the level select when there is none yet), and Leave the scene it is given. Each finds the
// level controller when pressed and leaves through its fade.
#include "platform/core/Behaviour.hpp"

#include <string>

namespace starhop {

class LevelExits : public Behaviour {
public:
    void Retry();
    void Next();
    void Leave(const std::string& cena);
};

} // namespace starhop
