#pragma once
// The game as a player runs it against an online leaderboard: the real binary, headless, on a
// progress file of its own, with the online backend pointed at the test's server.
#include "game/level/BestRunGhost.hpp"
#include "platform/services/ScoreQueue.hpp"
#include "platform/store/Compression.hpp"
#include "platform/store/Store.hpp"
#include "tests/platform_store/TempFolder.hpp"
#include "tests/server/ServerFixture.hpp"

#include <sys/stat.h>

namespace starhop::server_test {

struct GameRun {
    int exitCode = -1;
    nlohmann::json report;
    std::string err;
};

// The frames of the menus before a level: the main menu's start-up, the play button's fade.
constexpr int kMenuStart = 30;
constexpr int kFade = 180;

// From the main menu to the level select, then into the level, which plays the recorded run of
// Level01. With signIn the leaderboard button is pressed first, signing a new device in.
inline std::string menuThenLevel01(bool signIn) {
    std::string input;
    int frame = kMenuStart;
    if (signIn) input += std::to_string(frame) + " click LeaderboardButton\n";
    frame += kMenuStart;
    input += std::to_string(frame) + " click PlayButton\n";
    frame += kFade;
    input += std::to_string(frame) + " joystick 0\n";
    input += std::to_string(++frame) + " click EntryLevel01\n";
    std::istringstream run(recordedRun("Level01"));
    std::string line;
    while (std::getline(run, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        long at = 0;
        std::string rest;
        if (!(words >> at)) continue;
        std::getline(words, rest);
        input += std::to_string(frame + at) + rest + "\n";
    }
    return input;
}
// Long enough for the level, its goal and its result screen.
constexpr int kMenuAndLevel01Frames = 1200;

class OnlineGameTest : public ServerTest {
protected:
    std::string progressFile() const { return folder_.file("progress.db"); }
    std::string tokenFile() const { return progressFile() + ".token"; }

    // Plays the game headless on the progress file, as the device named player, online at the test's server.
    GameRun play(const std::string& player, const std::string& arguments, const std::string& input = "") {
        const std::string inputFile = folder_.file("input.txt");
        const std::string errFile = folder_.file("err.txt");
        std::ofstream(inputFile, std::ios::trunc) << input;
        const std::string command = "env STARHOP_LEADERBOARD_SERVER=" + address() + " USER='" + player +
                                    "' " + STARHOP_BINARY + " --headless --store " + progressFile() + " " +
                                    arguments + (input.empty() ? "" : " --input " + inputFile) + " 2>" +
                                    errFile;
        GameRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string out;
        char buffer[65536];
        std::size_t n = 0;
        while (pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        const int status = pipe ? ::pclose(pipe) : -1;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.report = nlohmann::json::parse(out, nullptr, false);
        run.err = readFile(errFile);
        return run;
    }

    std::vector<PendingScore> waitingScores() {
        auto store = Store::open(progressFile());
        return store ? pendingScores(*store) : std::vector<PendingScore>{};
    }

    std::string storedToken() {
        return nlohmann::json::parse(readFile(tokenFile()), nullptr, false).value("token", "");
    }

private:
    test_support::TempFolder folder_;
};

} // namespace starhop::server_test
