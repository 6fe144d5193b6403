#pragma once
// The thread that talks to the online leaderboard, so that no frame of the game waits for the
// network. Each job runs there and hands back what is to be done with its answer, which runs on the
// game thread, in deliver() (the services' pump).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace starhop::online {

class RequestWorker {
public:
    using Answer = std::function<void()>; // runs on the game thread
    using Job = std::function<Answer()>;  // runs on the worker

    RequestWorker();
    // Ends the thread after the job under way; the caller stops that job's request first, so the
    // game never waits for the network as it quits. Answers not delivered yet are dropped.
    ~RequestWorker();
    RequestWorker(const RequestWorker&) = delete;
    RequestWorker& operator=(const RequestWorker&) = delete;

    void post(Job job);
    // Runs the answers of the jobs finished so far, in the order the jobs were posted.
    void deliver();
    // True while a job waits, runs, or has an answer not delivered yet.
    bool busy() const;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Answer> answers_;
    bool running_ = false; // a job is under way
    bool quitting_ = false;
    std::thread thread_;
};

} // namespace starhop::online
