#pragma once
// starhop --check-levels [--scene NAME]: every shipped scene (or the one named) goes through the
// loader's checks, and every level's recorded run is replayed to the goal under its three-star time.
// Prints one JSON object: "levels", one entry per level, and "refused", the other scenes that failed
// to load. Each scene is checked in a process of its own, so one level's class-wide state cannot
// leak into the next and a crash fails only that level.
#include "app/CommandLine.hpp"

namespace starhop {

// Exit status: 0 every check passed, 1 a level or scene failed.
int runLevelCheck(const Options& options);

} // namespace starhop
