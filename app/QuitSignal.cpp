/*
 * Turns SIGTERM and SIGINT into a flag that, once raised, stays set for the frame loop to poll.
 */
#include "app/QuitSignal.hpp"

#include <csignal>

namespace starhop {

namespace {
// volatile, so each poll rereads what the handler may have changed.
volatile std::sig_atomic_t quitRequested = 0;

extern "C" void onQuitSignal(int) {
    quitRequested = 1;
}
} // namespace

void watchForQuitSignal() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool quitSignalled() {
    return quitRequested != 0;
}

} // namespace starhop
