/*
 * Both ways of draining swap queued_ into a local vector first, so work or a callback that calls
 * add cannot disturb the running loop.
 */
#include "platform/services/RequestQueue.hpp"

namespace starhop::services {

void RequestQueue::add(Work work, GameServices::ResultCallback done) {
    queued_.push_back({std::move(work), std::move(done)});
}

void RequestQueue::deliver() {
    std::vector<Request> now;
    now.swap(queued_);
    for (Request& request : now) {
        const bool succeeded = request.work();
        if (request.done) request.done(succeeded);
    }
}

void RequestQueue::finishSilently() {
    std::vector<Request> now;
    now.swap(queued_);
    for (Request& request : now)
        request.work();
}

} // namespace starhop::services
