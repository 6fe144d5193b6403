#pragma once
// The recorded finish of Level01, played headless in a child process whose disk fails on cue, so a
// test can see what the store left behind however the run ended.
#include "tests/platform_store/FaultyDisk.hpp"

#include "app/HeadlessRun.hpp"

#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace starhop::test {

// Returns the child's wait status. Its report is dropped; what it says on stderr goes to errPath, or
// is dropped too when errPath is empty.
inline int finishLevel01OnFaultyDisk(const std::string& storePath, test_support::FaultyDisk::Fault fault,
                                     long at, const std::string& errPath = "") {
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        const int err = errPath.empty() ? quiet : ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(quiet, 1);
        ::dup2(err, 2);
        test_support::FaultyDisk::install(fault, at);
        Options options;
        options.headless = true;
        options.scene = "Level01";
        options.frames = 950;
        options.inputFile = STARHOP_ASSETS_DIR "/runs/Level01.txt";
        options.storeFile = storePath;
        ::_exit(runHeadless(options));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

} // namespace starhop::test
