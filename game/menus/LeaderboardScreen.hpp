#pragma once
// The leaderboard screen the game draws when the game services ask for it: every player's best star
// total, best first, and the local player's own best.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

#include <string>
#include <vector>

namespace starhop {

class Text;

class LeaderboardScreen : public Behaviour {
public:
    // Scene values: one label per shown place, from the top, the label for the player's own best and
    // the one saying where the board comes from (a server, or this device).
    std::vector<Ref<Text>> rows;
    Ref<Text> localBest;
    Ref<Text> boardSource;

    // The leaderboard the services last asked to show; empty shows the game's own leaderboard.
    static std::string requestedLeaderboard;

    void start() override;
};

} // namespace starhop
