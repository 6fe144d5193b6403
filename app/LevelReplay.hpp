#pragma once
// One shipped scene put through the level check, in this process: loaded (the loader's checks refuse
// a broken file), and when it is a level, its recorded run replayed from assets/runs/NAME.txt to the
// goal portal and on through the result screen. The result says how the run went and what is wrong.
#include <nlohmann/json.hpp>
#include <string>

namespace starhop {

// The frame time of a recorded run that does not give its own ("dt"): the phone's 60 frames a second.
inline constexpr double kRecordedRunFrameTime = 1.0 / 60.0;

// {"scene", "level", "ok", "problems": [...]}, and for a level also "finished", "time" (the run clock
// at the goal, seconds), "stars", "deaths" and "frames" (the frames played to the goal).
nlohmann::json replayLevel(const std::string& assetsDir, const std::string& scene);

} // namespace starhop
