#pragma once

namespace starhop {

// Makes the game's scripts known to scene files by name, with their fields, and lists their
// class-wide fields for the headless report. Safe to call more than once.
void registerGameScripts();

} // namespace starhop
