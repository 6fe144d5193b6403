// The seed of a run's random draws: given on the command line or by the input file, shown in the
// report, and a run with the same seed and controls ending exactly as it did before. A turret
// level's shots land on the frames its countdowns give.
#include "tests/app/RunReport.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace starhop::test {
namespace {

using nlohmann::json;

std::vector<long> framesOfSound(const json& report, const std::string& clip) {
    std::vector<long> out;
    for (const auto& e : report["events"])
        if (e["type"] == "sound" && e["clip"] == clip) out.push_back(e["frame"].get<long>());
    return out;
}

TEST(HeadlessSeed, TheReportNamesTheSeedFromTheCommandLineTheInputFileOrTheDefault) {
    ScratchDir dir;
    const std::string seeded = dir.write("seeded.txt", "seed 77\n1 joystick 1\n");
    const std::string plain = dir.write("plain.txt", "1 joystick 1\n");
    EXPECT_EQ(reportOf(runStarhop("--headless --scene Level01 --frames 2 --input " + plain))["seed"], 1);
    EXPECT_EQ(reportOf(runStarhop("--headless --scene Level01 --frames 2 --input " + seeded))["seed"], 77);
    EXPECT_EQ(
        reportOf(runStarhop("--headless --scene Level01 --frames 2 --seed 9 --input " + seeded))["seed"], 9)
        << "the command line wins";
}

TEST(HeadlessSeed, BadSeedsAreRefused) {
    ScratchDir dir;
    for (const char* seed : {"-1", "2147483648", "7x", ""}) {
        BinaryRun run = runStarhop(std::string("--headless --scene Level01 --seed '") + seed + "'");
        EXPECT_EQ(run.exitCode, 2) << seed;
        EXPECT_TRUE(run.out.empty());
    }
    const std::string twice = dir.write("twice.txt", "seed 1\nseed 2\n");
    BinaryRun run = runStarhop("--headless --scene Level01 --input " + twice);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 2: a second seed line"), std::string::npos) << run.err;
}

TEST(HeadlessSeed, ATurretLevelsRecordedRunRepeatsExactlyAndFiresOnItsCountdowns) {
    const std::string run =
        "--headless --scene Level05 --frames 900 --input " STARHOP_ASSETS "/runs/Level05.txt";
    BinaryRun first = runStarhop(run);
    BinaryRun second = runStarhop(run);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out) << "the same seed and controls give the same report";

    // Three shots from each turret while the character runs through its zone. A shot comes in the
    // first frame after the one that ran the countdown out, so at 1/60 s (with the rounding of the
    // frame time) the 1.2 s, 1.0 s and 0.9 s turrets fire 74, 62 and 56 frames apart.
    const std::vector<long> shots = framesOfSound(reportOf(first), "shot");
    ASSERT_EQ(shots.size(), 9u);
    EXPECT_EQ(shots[1] - shots[0], 74);
    EXPECT_EQ(shots[2] - shots[1], 74);
    EXPECT_EQ(shots[4] - shots[3], 62);
    EXPECT_EQ(shots[5] - shots[4], 62);
    EXPECT_EQ(shots[7] - shots[6], 56);
    EXPECT_EQ(shots[8] - shots[7], 56);
}

} // namespace
} // namespace starhop::test
