#pragma once

namespace starhop {

// Makes the game's scripts known to scene files by name, with their fields, names the physics layers
// scenes use, and lists the scripts' class-wide fields for the headless report. Safe to call more
// than once.
void registerGameScripts();

} // namespace starhop
