#pragma once
// What Back (a phone's Back key, Escape on a desktop) does on a menu screen: the same as the screen's
// own way back, or, on the first screen, leaving the game at once with no question asked.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class Button;

class BackKeyScript : public Behaviour {
public:
    // Scene values.
    Ref<Button> button; // pressed by Back
    bool quitsGame = false;

    void update() override;
};

} // namespace starhop
