// The game in a window, closed in the middle of a first attempt at Level01, by the player or by the
// system asking the process to stop: either way the quit steps run and the attempt does not count.
#include "tests/app/RunBinary.hpp"

#include "platform/store/Store.hpp"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace starhop::test {
namespace {

// The attempt count that a finished window run of Level01 left in its store.
int storedAttempts(const std::string& storePath) {
    auto store = Store::open(storePath);
    return store && store->hasKey("Level01Jogadas") ? store->getInt("Level01Jogadas") : -1;
}

class WindowQuit : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ScratchDir dir;
    std::string store = (dir.path / "progress.db").string();
};

TEST_F(WindowQuit, ClosingTheGameMidLevelDoesNotCountTheFirstAttempt) {
    BinaryRun run = runStarhop("--scene Level01 --frames 30 --store " + store);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(storedAttempts(store), 0);
}

TEST_F(WindowQuit, AStopRequestFromTheSystemEndsTheGameTheSameWay) {
    int firstFrame[2];
    ASSERT_EQ(pipe(firstFrame), 0);
    std::vector<std::string> args = {STARHOP_BINARY, "--scene", "Level01", "--store", store};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(firstFrame[0]);
        setenv("STARHOP_FIRST_FRAME_FD", std::to_string(firstFrame[1]).c_str(), 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(firstFrame[1]);
    char byte = 0;
    // The game runs until it is told to stop; it is told once its first frame is on screen.
    ASSERT_EQ(read(firstFrame[0], &byte, 1), 1) << "the game did not start";
    close(firstFrame[0]);
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the game was killed instead of ending itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(storedAttempts(store), 0);
}

} // namespace
} // namespace starhop::test
