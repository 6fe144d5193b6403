/*
 * Decides between the local game services and online ones that are handed the local ones. The
 * server address is looked at first, then the build, then the progress path; a case that rules out
 * online play gives local back untouched.
 */
#include "app/GameServicesChoice.hpp"

#include "platform/services/Settings.hpp"

#ifndef __EMSCRIPTEN__
#include "platform/services/online/OnlineGameServices.hpp"
#include "platform/services/online/PlayerToken.hpp"
#endif

#include <cstdio>

namespace starhop {

std::unique_ptr<GameServices> chooseGameServices(std::unique_ptr<GameServices> local,
                                                 const std::string& progressPath, Store& store,
                                                 const std::string& assetsDir) {
    const Settings settings = loadSettings(assetsDir);
    const std::string server = leaderboardServerAddress(settings);
    if (server.empty()) return local;
#ifdef __EMSCRIPTEN__
    (void)progressPath;
    (void)store;
    std::fprintf(stderr, "starhop: the browser build keeps its leaderboards on the device; %s is not used\n",
                 server.c_str());
    return local;
#else
    // Without a progress file there is nowhere to keep the token, and nothing of the run outlives it.
    if (progressPath.empty()) return local;
    // local is moved away here and must not be used afterwards, while store is only lent.
    return openOnlineGameServices(server, online::tokenPathFor(progressPath), settings.leaderboardId,
                                  std::move(local), store);
#endif
}

} // namespace starhop
