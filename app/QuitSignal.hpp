#pragma once
// A request to end the game from outside it: the system asking the process to stop (SIGTERM, as a
// phone or a desktop session does before killing it, or Ctrl-C). The handler only raises a flag; the
// frame loop sees it and ends the game the ordinary way, so the scripts' quit steps run and the
// store is written.
namespace starhop {

// Installs the handler for SIGTERM and SIGINT.
void watchForQuitSignal();
bool quitSignalled();

} // namespace starhop
