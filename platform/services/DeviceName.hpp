#pragma once
#include <string>

namespace starhop {

// The name a new player profile takes: the device's login name, which a phone or desktop always has
// in some form; "Player" when there is none.
std::string deviceName();

} // namespace starhop
