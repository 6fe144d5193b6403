// A recorded run in the headless game: the character runs into spikes, and the report shows the
// death sequence and, three seconds of frames later, the controls, the level objects, the appearance
// effect and the character created again.
#include "FlowScene.hpp"

#include <unistd.h>

#include "tests/app/RunBinary.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace starhop::flowtest {
namespace {

constexpr int kFramesPerSecond = 60;

// The game binary reads its assets from STARHOP_ASSETS while this lives.
class AssetsForTheBinary {
public:
    explicit AssetsForTheBinary(const std::string& dir) { ::setenv("STARHOP_ASSETS", dir.c_str(), 1); }
    ~AssetsForTheBinary() { ::unsetenv("STARHOP_ASSETS"); }
};

std::vector<json> eventsOfType(const json& report, const std::string& type) {
    std::vector<json> out;
    for (const auto& e : report["events"])
        if (e["type"] == type) out.push_back(e);
    return out;
}

TEST(HeadlessDeath, TheReportShowsTheDeathAndTheRecreation) {
    FlowAssets assets;
    std::string scenePath =
        assets.write("scenes/FlowRun.json",
                     flowLevel("FlowRun", {triggerZone("Spikes", "Obstaculo", 3, 0.6f, 1, 1)}).dump(2));
    // Run right into the spikes, and let go before the character comes back.
    std::string inputPath = assets.write("run.txt", "1 joystick 1\n60 joystick 0\n");
    AssetsForTheBinary useAssets(assets.dir());

    test::BinaryRun run =
        test::runStarhop("--headless --scene " + scenePath + " --frames 260 --input " + inputPath);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json report = json::parse(run.out);

    auto sequences = eventsOfType(report, "sequence");
    ASSERT_EQ(sequences.size(), 1u);
    EXPECT_EQ(sequences[0]["name"], "DeadRestart");
    const long death = sequences[0]["frame"];
    EXPECT_GT(death, 1);
    EXPECT_LT(death, 60);

    std::vector<std::string> removedAtDeath, createdThreeSecondsLater;
    for (const auto& e : eventsOfType(report, "destroy"))
        if (e["frame"] == death) removedAtDeath.push_back(e["tag"]);
    for (const auto& e : eventsOfType(report, "create"))
        if (e["frame"] == death + 3 * kFramesPerSecond) createdThreeSecondsLater.push_back(e["name"]);
    EXPECT_EQ(removedAtDeath, (std::vector<std::string>{"DiePlayer", "CanvasJoystickTag"}));
    EXPECT_EQ(createdThreeSecondsLater,
              (std::vector<std::string>{"CanvasJoystick", kCrateTemplate, kSparkleTemplate, "Player"}));

    EXPECT_EQ(report["statics"]["GameManager.deaths"], 1);
    EXPECT_EQ(report["statics"]["GameManager.dead_state"], false);
    EXPECT_EQ(report["statics"]["Zorv_ScirptBoss.DeadPlayerBossLevel"], false);
    EXPECT_EQ(report["statics"]["Zorv_ScirptBoss.deadBool"], false);
    EXPECT_EQ(report["statics"]["Zorv_DownPlataform.backPos"], true) << "no falling platform took it down";
}

} // namespace
} // namespace starhop::flowtest
