/*
 * Finds the assets folder; an empty environment variable counts as unset.
 */
#include "app/Assets.hpp"

#include <cstdlib>

namespace starhop {

std::string assetsDirectory() {
    if (const char* dir = std::getenv("STARHOP_ASSETS"); dir && *dir) return dir;
    return STARHOP_ASSETS;
}

} // namespace starhop
