// A run whose controls are timed in seconds plays the same at any frame time fine enough for the
// physics step: Level02's recorded run, moved from frames to moments, reaches the goal at 60, 120 and
// 144 frames a second with run clocks within one physics step of each other.
#include "RunBinary.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace starhop::test {
namespace {

using nlohmann::json;

constexpr double kPhysicsStep = 0.02;

// "FRAME CONTROL" lines of a 60-frames-a-second run become "@SECONDS CONTROL", each at the middle of
// its frame: that is where the control stands between the physics steps around it.
std::string inSeconds(const std::string& framedRun) {
    std::istringstream lines(framedRun);
    std::ostringstream out;
    out.precision(17);
    for (std::string line; std::getline(lines, line);) {
        std::size_t digits = line.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string::npos) {
            out << line << "\n";
            continue;
        }
        out << "@" << (std::stod(line.substr(0, digits)) - 0.5) / 60.0 << line.substr(digits) << "\n";
    }
    return out.str();
}

struct Finish {
    double clock; // the run clock at the goal
    int deaths;
};

Finish finishAt(const std::string& input, double frameTime) {
    std::ostringstream args;
    args.precision(17);
    args << "--headless --scene Level02 --frames " << long(60.0 / frameTime) << " --dt " << frameTime
         << " --input " << input;
    BinaryRun run = runStarhop(args.str());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    json r = json::parse(run.out);
    EXPECT_TRUE(r["statics"]["Zorv_MovementPlayer.gameOver"].get<bool>())
        << "at " << frameTime << " s a frame";
    return {r["store"]["Level02Best"].get<double>(), r["statics"]["GameManager.deaths"].get<int>()};
}

TEST(TimedRun, LevelTwoFinishesWithinAPhysicsStepAtAnyFineFrameTime) {
    ScratchDir dir;
    std::string input =
        dir.write("level02_seconds.txt", inSeconds(slurp(STARHOP_ASSETS_DIR "/runs/Level02.txt")));
    Finish reference = finishAt(input, 1.0 / 60.0);
    EXPECT_EQ(reference.deaths, 0);
    for (double frameTime : {1.0 / 120.0, 1.0 / 144.0}) {
        Finish f = finishAt(input, frameTime);
        EXPECT_EQ(f.deaths, 0) << frameTime;
        EXPECT_NEAR(f.clock, reference.clock, kPhysicsStep) << frameTime;
    }
}

} // namespace
} // namespace starhop::test
