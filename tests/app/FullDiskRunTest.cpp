// A headless run on a full disk: progress that cannot be saved is an error on stderr and a non-zero
// exit, never a quiet success; a first start that cannot even create the file leaves none behind.
#include "tests/app/RunBinary.hpp"
#include "tests/platform_store/FaultyDisk.hpp"

#include "app/HeadlessRun.hpp"
#include "platform/store/Store.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace starhop::test {
namespace {

using test_support::FaultyDisk;

// Runs the recorded finish of Level01 in a child whose disk is full from the start; returns its exit
// code and what it said on stderr.
BinaryRun finishOnAFullDisk(const ScratchDir& scratch, const std::string& storePath) {
    const std::string errPath = (scratch.path / "stderr.txt").string();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(quiet, 1);
        ::dup2(err, 2);
        FaultyDisk::install(FaultyDisk::Fault::DiskFull, 1);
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
    BinaryRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = slurp(errPath);
    return run;
}

TEST(FullDisk, ACompletionThatCannotBeSavedFailsTheRun) {
    ScratchDir scratch;
    const std::string path = (scratch.path / "progress.db").string();
    Store::open(path)->setInt("StarsTextMenu", 0);

    const BinaryRun run = finishOnAFullDisk(scratch, path);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Could not save progress to " + path), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("could not be saved"), std::string::npos) << run.err;
    EXPECT_FALSE(Store::open(path)->hasKey("Level01Stars")) << "nothing of the completion got through";
}

TEST(FullDisk, AFirstStartThatCannotCreateTheStoreLeavesNoFile) {
    ScratchDir scratch;
    const std::string path = (scratch.path / "progress.db").string();

    const BinaryRun run = finishOnAFullDisk(scratch, path);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

} // namespace
} // namespace starhop::test
