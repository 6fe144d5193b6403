// A headless run on a full disk: progress that cannot be saved is an error on stderr and a non-zero
// exit, never a quiet success; a first start that cannot even create the file leaves none behind.
#include "tests/app/RunBinary.hpp"
#include "tests/app/FaultyDiskFinish.hpp"

#include "platform/store/Store.hpp"

#include <gtest/gtest.h>

namespace starhop::test {
namespace {

using test_support::FaultyDisk;

// Runs the recorded finish of Level01 in a child whose disk is full from the start; returns its exit
// code and what it said on stderr.
BinaryRun finishOnAFullDisk(const ScratchDir& scratch, const std::string& storePath) {
    const std::string errPath = (scratch.path / "stderr.txt").string();
    const int status = finishLevel01OnFaultyDisk(storePath, FaultyDisk::Fault::DiskFull, 1, errPath);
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
