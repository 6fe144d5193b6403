#pragma once
// A claimed score is checked by playing its record: the game's own engine (the starhop binary, a
// process of its own per replay, so replays share nothing and run side by side) replays the record
// with its seed on the server's copy of the level, and the score stands only if the replay reaches
// the goal at the claimed time, to the frame.
#include "server/LevelCatalogue.hpp"

#include <string>

namespace starhop::server {

struct Verdict {
    enum class Outcome { Accepted, UnknownLevel, BadRecord, DidNotFinish, WrongTime, EngineFailed };
    Outcome outcome = Outcome::EngineFailed;
    std::string reason; // for every outcome but Accepted
    double time = 0.0;  // the replay's run clock at the goal
    int stars = 0;
};

class RunVerifier {
public:
    RunVerifier(std::string enginePath, std::string assetsDir, const LevelCatalogue& levels);
    Verdict verify(const std::string& level, const std::string& run, long seed, double claimedTime) const;
    bool takesScoresFor(const std::string& level) const { return levels_.find(level).has_value(); }

private:
    std::string enginePath_;
    std::string assetsDir_;
    const LevelCatalogue& levels_;
};

} // namespace starhop::server
