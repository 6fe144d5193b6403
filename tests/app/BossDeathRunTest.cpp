// A death in the middle of a boss fight: each arena's recorded run touches some switches, falls into
// the pit (the bottom screen strip kills), and plays on. While the character is put back the boss is
// held at full hit points, so its bar is full again when the character reappears with the switches
// back; the fight goes on from where it was, and the run still beats the boss and reaches the portal.
#include "RunBinary.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace starhop::test {
namespace {

using nlohmann::json;

// frames 0 plays the run to its own last frame (its "frames" line).
json runUntil(const std::string& scene, long frames) {
    const std::string length = frames > 0 ? " --frames " + std::to_string(frames) : "";
    BinaryRun run = runStarhop("--headless --scene " + scene + length + " --input " STARHOP_TEST_DATA "/" +
                               scene + "Death.txt");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.exitCode == 0 ? json::parse(run.out) : json::object();
}

std::vector<long> framesOf(const json& report, const std::string& type, const std::string& name) {
    std::vector<long> out;
    for (const json& e : report["events"])
        if (e["type"] == type && e.value("name", "") == name) out.push_back(e["frame"].get<long>());
    return out;
}

// The bar's fill is centred on its frame when full and slides left as it empties.
double barFill(const json& report) {
    for (const json& o : report["objects"])
        if (o["name"] == "Fill") return o["x"].get<double>();
    ADD_FAILURE() << "no hit-point bar";
    return 1.0;
}

bool flag(const json& report, const std::string& name) {
    return report["statics"]["Zorv_ScirptBoss." + name].get<bool>();
}

class BossDeathRun : public testing::TestWithParam<const char*> {};

TEST_P(BossDeathRun, TheBossIsWholeAgainAfterTheDeathAndTheFightGoesOnToTheGoal) {
    const std::string scene = GetParam();
    const json whole = runUntil(scene, 0);
    ASSERT_TRUE(whole.contains("events"));
    const auto deaths = framesOf(whole, "sequence", "DeadRestart");
    ASSERT_EQ(deaths.size(), 1u) << "the run dies once";
    EXPECT_EQ(framesOf(whole, "sequence", "GameOver").size(), 1u) << "and reaches the portal";
    EXPECT_TRUE(flag(whole, "deadBool"));
    EXPECT_FALSE(flag(whole, "DeadPlayerBossLevel"));
    EXPECT_EQ(framesOf(whole, "sequence", "StartScene").front(), 0) << "one fight, never restarted";

    const long death = deaths.front();
    const json beforeDeath = runUntil(scene, death - 1);
    EXPECT_LT(barFill(beforeDeath), -0.1) << "the first switches wore the boss down";
    EXPECT_FALSE(flag(beforeDeath, "DeadPlayerBossLevel"));

    const json middle = runUntil(scene, death + 120); // 1.5 s to 3 s after the death
    EXPECT_TRUE(flag(middle, "DeadPlayerBossLevel"));
    EXPECT_EQ(barFill(middle), 0.0) << "held at full hit points";

    const json back = runUntil(scene, death + 185);
    EXPECT_FALSE(flag(back, "DeadPlayerBossLevel"));
    EXPECT_EQ(barFill(back), 0.0);
    EXPECT_FALSE(flag(back, "deadBool"));
    EXPECT_EQ(framesOf(back, "create", "BossSwitches0" + scene.substr(scene.size() - 1)).size(), 1u)
        << "the switches come back with the character";
}

INSTANTIATE_TEST_SUITE_P(Arenas, BossDeathRun, testing::Values("BossScene01", "BossScene02", "BossScene03"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace starhop::test
