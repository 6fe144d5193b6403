#pragma once
// Opens the leaderboard screen when the game services ask for it. The services hand the request
// over once, so whichever frame it arrives in, the screen opens once.
#include "platform/core/Behaviour.hpp"

#include <string>

namespace starhop {

class LeaderboardOpener : public Behaviour {
public:
    // Scene value: the scene that draws the leaderboard.
    std::string leaderboardScene = "Leaderboard";

    void update() override;
};

} // namespace starhop
