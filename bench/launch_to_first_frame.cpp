// Timed whole runs of the game binary: from launch to its first drawn frame in a window (the game
// writes a byte to a pipe once that frame is drawn), and
// the peak memory of a window run and of a headless Level01 run. Needs a display (run it under
// xvfb-run) for the window figures.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kRuns = 10;

struct RunResult {
    double milliseconds = 0.0;
    long peakKilobytes = 0;
    int status = -1;
};

RunResult timedRun(std::vector<std::string> args, bool waitForFirstFrame) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int signal[2];
    if (pipe(signal) != 0) return {};
    std::fflush(stdout); // or the child would print our buffered lines again
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        close(signal[0]);
        setenv("STARHOP_FIRST_FRAME_FD", std::to_string(signal[1]).c_str(), 1);
        freopen("/dev/null", "w", stdout);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(signal[1]);
    RunResult result;
    char byte;
    if (waitForFirstFrame && read(signal[0], &byte, 1) == 1)
        result.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    struct rusage usage {};
    wait4(pid, &result.status, 0, &usage);
    close(signal[0]);
    if (!waitForFirstFrame)
        result.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    result.peakKilobytes = usage.ru_maxrss;
    return result;
}

void report(const char* what, std::vector<std::string> args, bool waitForFirstFrame) {
    std::vector<double> times;
    long peak = 0;
    for (int i = 0; i < kRuns; ++i) {
        RunResult r = timedRun(args, waitForFirstFrame);
        if (!WIFEXITED(r.status) || WEXITSTATUS(r.status) != 0) {
            std::printf("%-34s failed (status %d)\n", what, r.status);
            return;
        }
        times.push_back(r.milliseconds);
        peak = std::max(peak, r.peakKilobytes);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-34s median %7.1f ms  min %7.1f ms  max %7.1f ms  peak memory %6.1f MB\n", what,
                times[times.size() / 2], times.front(), times.back(), double(peak) / 1024.0);
}
} // namespace

int main() {
    std::string binary = STARHOP_BENCH_BINARY;
    std::string store = "/tmp/starhop-bench-" + std::to_string(getpid()) + ".db";
    if (std::getenv("DISPLAY") || std::getenv("SDL_VIDEODRIVER"))
        report("window: launch to first frame", {binary, "--scene", "Level01", "--frames", "1", "--store", store}, true);
    else
        std::printf("window: launch to first frame       skipped (no display; run under xvfb-run)\n");
    report("window: Level01, 600 frames", {binary, "--scene", "Level01", "--frames", "600", "--dt", "0.0166667", "--store", store}, false);
    report("headless: Level01, 600 frames", {binary, "--headless", "--scene", "Level01", "--frames", "600"}, false);
    std::remove(store.c_str());
    return 0;
}
