#pragma once
// A sign in the level that teaches a move, worded for the controls in use: the touch controls'
// wording, or the keys' once the player plays with keys or a game controller (the same moment the
// touch controls hide), and back when a finger touches the screen again. It sets the text of the
// WorldText on its object and touches nothing else, so a level plays the same with or without it.
#include "platform/core/Behaviour.hpp"

#include <string>

namespace starhop {

class TutorialSign : public Behaviour {
public:
    // Scene values.
    std::string touchText;
    std::string keysText;

    void validate(const SceneCheck& check) const override;
    void start() override;
    void update() override;

private:
    // What the sign last wrote, so a frame that changes nothing writes nothing.
    bool worded_ = false;
    bool wordedForKeys_ = false;
};

} // namespace starhop
