/*
 * Takes the player's name from the environment.
 */
#include "platform/services/DeviceName.hpp"

#include <cstdlib>

namespace starhop {

std::string deviceName() {
    const char* login = std::getenv("USER");
    // An empty USER counts as unset.
    return login && *login ? login : "Player";
}

} // namespace starhop
