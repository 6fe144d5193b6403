#pragma once
// What kind of device the game runs on, where it changes what the game offers.
namespace starhop {

// A desktop program closes itself when asked; a phone's app or a browser page is left by the system's
// own gestures, and an app that closes itself looks like a crash there.
bool applicationCanQuitItself();

} // namespace starhop
