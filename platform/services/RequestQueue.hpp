#pragma once
// Requests to the game-services platform wait here until the frame's pump, so their callbacks reach
// the scripts later and on the game thread, never from inside the script's own call.
#include "platform/services/GameServices.hpp"

#include <vector>

namespace starhop::services {

class RequestQueue {
public:
    using Work = std::function<bool()>; // carries the request out; true when it succeeded

    void add(Work work, GameServices::ResultCallback done);
    // Carries out every request queued before this call, in order, each followed by its callback.
    // What the callbacks queue waits for the next call, as a new request to an online service would.
    void deliver();
    // Carries out what is queued without calling back: the scripts that asked are gone.
    void finishSilently();

private:
    struct Request {
        Work work;
        GameServices::ResultCallback done;
    };
    std::vector<Request> queued_;
};

} // namespace starhop::services
