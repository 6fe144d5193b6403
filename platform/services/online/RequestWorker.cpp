/*
 * Jobs run one at a time on the worker thread, and the function each returns waits in answers_
 * until deliver() runs it on the caller's thread. The mutex guards both queues and both flags, but
 * is released while a job or an answer runs, so either may call post().
 */
#include "platform/services/online/RequestWorker.hpp"

namespace starhop::online {

RequestWorker::RequestWorker() : thread_([this] { run(); }) {}

RequestWorker::~RequestWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quitting_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void RequestWorker::post(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void RequestWorker::deliver() {
    std::deque<Answer> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ready.swap(answers_);
    }
    for (Answer& answer : ready)
        answer();
}

bool RequestWorker::busy() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_ || !jobs_.empty() || !answers_.empty();
}

void RequestWorker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quitting_ || !jobs_.empty(); });
        if (quitting_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = true;
        lock.unlock();
        Answer answer = job();
        lock.lock();
        // Cleared under the same lock that queues the answer, so busy() cannot report false in
        // between.
        running_ = false;
        if (answer) answers_.push_back(std::move(answer));
    }
}

} // namespace starhop::online
