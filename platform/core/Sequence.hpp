#pragma once
// Timed sequences: coroutines whose steps are separated by waits of game time. The world runs the
// first step as soon as one is started and resumes each one after the frame step once its wait is
// over; a sequence ends with the object that runs it.
#include "platform/core/Coroutine.hpp"

#include <exception>
#include <utility>

namespace starhop {

class Sequence {
public:
    struct promise_type {
        double wakeAt = 0.0;  // game clock at which the current wait ends
        long waitFrame = -1;  // frame in which the current wait began; never resumed in that frame
        Sequence get_return_object() { return Sequence(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// co_await Wait{1.5f}: pauses the sequence for that many seconds of game time.
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace starhop
