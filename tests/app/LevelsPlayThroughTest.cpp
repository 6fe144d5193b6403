// Every shipped level played from start to goal with its recorded controls, as a level check: the
// goal portal can be reached, the recorded run never dies, the right camera follows it, the level
// keeps its progress under its own keys and its star times are within reach.
#include "RunBinary.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace starhop::test {
namespace {

using nlohmann::json;

struct RecordedLevel {
    const char* scene; // its recorded run is assets/runs/SCENE.txt
    int frames;
    const char* cameraScript;
    // Where the camera must end up: the run reached the far end of the level, not just its portal flag.
    double cameraMinX, cameraMaxX, cameraMinY, cameraMaxY;
};

void PrintTo(const RecordedLevel& level, std::ostream* os) { *os << level.scene; }

json runToEnd(const RecordedLevel& level) {
    BinaryRun run = runStarhop(std::string("--headless --scene ") + level.scene + " --frames " +
                               std::to_string(level.frames) + " --input " + STARHOP_ASSETS_DIR + "/runs/" + level.scene + ".txt");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.exitCode == 0 ? json::parse(run.out) : json::object();
}

json sceneFile(const std::string& scene) {
    return json::parse(slurp(std::string(STARHOP_ASSETS_DIR) + "/scenes/" + scene + ".json"));
}

json templateFile(const std::string& name) {
    return json::parse(slurp(std::string(STARHOP_ASSETS_DIR) + "/templates/" + name + ".json"));
}

const json* componentIn(const json& object, const std::string& type) {
    if (object.contains("components"))
        for (const auto& c : object["components"])
            if (c["type"] == type) return &c;
    return nullptr;
}

const json* componentOf(const json& scene, const std::string& type) {
    for (const auto& object : scene["objects"])
        if (const json* c = componentIn(object, type)) return c;
    return nullptr;
}

const json* objectWithComponent(const json& scene, const std::string& type) {
    for (const auto& object : scene["objects"])
        if (componentIn(object, type)) return &object;
    return nullptr;
}

// Any screen element anywhere in a file's objects: the level files leave all of them to the templates.
bool holdsScreenElements(const json& objects) {
    for (const auto& object : objects) {
        for (const char* type : {"Canvas", "RectTransform", "Button", "Text", "Image"})
            if (componentIn(object, type)) return true;
        if (object.contains("children") && holdsScreenElements(object["children"])) return true;
    }
    return false;
}

const json* objectNamed(const json& report, const std::string& name) {
    for (const auto& o : report["objects"])
        if (o["name"] == name) return &o;
    return nullptr;
}

int countEvents(const json& report, const std::string& type, const std::string& tag) {
    int n = 0;
    for (const auto& e : report["events"])
        if (e["type"] == type && e.value("tag", "") == tag) ++n;
    return n;
}

int countSequences(const json& report, const std::string& name) {
    int n = 0;
    for (const auto& e : report["events"])
        if (e["type"] == "sequence" && e["name"] == name) ++n;
    return n;
}

class LevelPlayThrough : public ::testing::TestWithParam<RecordedLevel> {};

TEST_P(LevelPlayThrough, TheRecordedRunReachesTheGoalWithoutDying) {
    const RecordedLevel& level = GetParam();
    json r = runToEnd(level);
    ASSERT_TRUE(r.contains("statics"));
    EXPECT_EQ(r["scene"], level.scene);
    EXPECT_TRUE(r["statics"]["Zorv_MovementPlayer.gameOver"].get<bool>()) << "the goal portal was not reached";
    EXPECT_EQ(r["statics"]["GameManager.deaths"], 0);
    EXPECT_EQ(countSequences(r, "DeadRestart"), 0) << "the recorded run must not die on the way";
    EXPECT_EQ(objectNamed(r, "Player"), nullptr) << "the character leaves through the goal portal";

    const json* camera = objectNamed(r, "MainCamera");
    ASSERT_NE(camera, nullptr);
    double x = (*camera)["x"].get<double>(), y = (*camera)["y"].get<double>();
    EXPECT_GE(x, level.cameraMinX);
    EXPECT_LE(x, level.cameraMaxX);
    EXPECT_GE(y, level.cameraMinY);
    EXPECT_LE(y, level.cameraMaxY);
}

TEST_P(LevelPlayThrough, TheLevelUsesItsOwnCameraKeysAndStarTimes) {
    const RecordedLevel& level = GetParam();
    json scene = sceneFile(level.scene);
    EXPECT_NE(componentOf(scene, level.cameraScript), nullptr) << "the camera script of this kind of level";

    const json* manager = componentOf(scene, "GameManager");
    ASSERT_NE(manager, nullptr);
    std::string n = std::string(level.scene).substr(5); // "01" of "Level01"
    EXPECT_EQ((*manager)["nomeChave"], "Level" + n + "Best");
    EXPECT_EQ((*manager)["nomeJogadas"], "Level" + n + "Jogadas");
    EXPECT_EQ((*manager)["StarsMenuName"], "Level" + n + "Stars");
    EXPECT_EQ((*manager)["starsCount"], "Level" + n + "StarsCount");
    EXPECT_EQ((*manager)["levelStarsInteiro"], std::stoi(n) - 1);
    // The controls, the clock, the fade, the result screen and the menu come with the shared controller.
    EXPECT_FALSE(holdsScreenElements(scene["objects"])) << "a level file holds the level only";
    const json* controller = objectWithComponent(scene, "GameManager");
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ((*controller)["template"], "LevelController");
    const json levelController = templateFile("LevelController");
    const json* shared = componentIn(levelController, "GameManager");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ((*shared)["prefabJoystick"], "CanvasJoystick");
    EXPECT_TRUE(shared->contains("effect_start"));

    // Three stars are within reach of a clean run, and the second threshold leaves room for mistakes.
    json r = runToEnd(level);
    ASSERT_TRUE(r.contains("statics"));
    auto stars = (*manager)["tempos_estrelas"].get<std::vector<double>>();
    ASSERT_EQ(stars.size(), 2u);
    double runTime = r["statics"]["GameManager.best_float"].get<double>();
    EXPECT_LT(runTime, stars[0]);
    EXPECT_GT(stars[1], stars[0] + 5.0);
    EXPECT_EQ(r["store"]["Level" + n + "Jogadas"], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, LevelPlayThrough,
    ::testing::Values(
        RecordedLevel{"Level01", 700, "CameraFollow", 40, 48, -0.5, 0.5},
        // The second area of Level02 is far to the right of the first and its goal at its left end.
        RecordedLevel{"Level02", 2700, "CameraFollow", 110, 153, -0.5, 0.5},
        RecordedLevel{"Level03", 1300, "CameraFollowYAxis", -0.5, 0.5, -30, -20},
        RecordedLevel{"Level04", 1600, "CameraFollowYTopAxis", -0.5, 0.5, 20, 30}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST(LevelTwoPlayThrough, TheRunGoesThroughTheTeleportPortalIntoTheSecondArea) {
    json r = runToEnd({"Level02", 2700, "CameraFollow", 0, 0, 0, 0});
    ASSERT_TRUE(r.contains("statics"));
    EXPECT_TRUE(r["statics"]["GameManager.teleportation_state"].get<bool>());
    EXPECT_EQ(countSequences(r, "Teleportation"), 1);
    // One character removed at the teleport portal, one recreated at the far end, none lost to a hazard.
    EXPECT_EQ(countEvents(r, "create", "Player"), 1);
    EXPECT_EQ(r["statics"]["GameManager.deaths"], 0);
    EXPECT_EQ(countSequences(r, "DeadRestart"), 0);
}

TEST(LevelTwoPlayThrough, AfterADeathTheFallingPlatformsAreBackForTheNextTry) {
    ScratchDir dir;
    // Over both falling platforms, then on into the pool under the swinging platform.
    std::string input = dir.write("fall.txt", "1 joystick 1\n32 jump\n98 jump\n150 jump\n200 jump\n500 joystick 0\n");
    BinaryRun run = runStarhop("--headless --scene Level02 --frames 560 --input " + input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json r = json::parse(run.out);
    EXPECT_EQ(r["statics"]["GameManager.deaths"], 1);
    int firstArea = 0;
    for (const auto& o : r["objects"])
        if (o["name"] == "FallingPlatform" && o["x"].get<double>() < 30) {
            ++firstArea;
            EXPECT_NEAR(o["y"].get<double>(), -3.0, 1e-3) << "the platform at x " << o["x"];
        }
    EXPECT_EQ(firstArea, 2);
}

TEST(LevelEffects, ADeathLeavesABurstAndTheRespawnASparkleThatBothRemoveThemselves) {
    ScratchDir dir;
    // Runs straight into the water pool of Level01 and never jumps.
    std::string input = dir.write("drown.txt", "1 joystick 1\n150 joystick 0\n");
    BinaryRun run = runStarhop("--headless --scene Level01 --frames 420 --input " + input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json r = json::parse(run.out);
    EXPECT_EQ(r["statics"]["GameManager.deaths"], 1);
    long burstMade = -1, burstGone = -1, sparkleMade = -1, sparkleGone = -1;
    for (const auto& e : r["events"]) {
        long frame = e["frame"].get<long>();
        std::string name = e.value("name", "");
        if (e["type"] == "create" && name == "DeathBurst") burstMade = frame;
        if (e["type"] == "destroy" && name == "DeathBurst") burstGone = frame;
        if (e["type"] == "create" && name == "AppearSparkle") sparkleMade = frame;
        if (e["type"] == "destroy" && name == "AppearSparkle") sparkleGone = frame;
    }
    ASSERT_GE(burstMade, 0) << "the death effect appears where the character died";
    EXPECT_GT(burstGone, burstMade);
    EXPECT_LE(burstGone - burstMade, 60) << "and is gone within a second";
    ASSERT_GE(sparkleMade, 0) << "the appear effect shows where the character comes back";
    EXPECT_GT(sparkleGone, sparkleMade);
    EXPECT_LE(sparkleGone - sparkleMade, 60);
    const json* player = objectNamed(r, "Player");
    ASSERT_NE(player, nullptr) << "the character is back at the start";
    EXPECT_NEAR((*player)["x"].get<double>(), 0.0, 0.5);
}

} // namespace
} // namespace starhop::test
