// The headless runner as tools and level checks use it: its command line, its report and its errors.
#include "RunBinary.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace starhop::test {
namespace {

using nlohmann::json;

json reportOf(const BinaryRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return json::parse(run.out);
}

const json* objectNamed(const json& report, const std::string& name) {
    for (const auto& o : report["objects"])
        if (o["name"] == name) return &o;
    return nullptr;
}

std::vector<json> eventsOfType(const json& report, const std::string& type) {
    std::vector<json> out;
    for (const auto& e : report["events"])
        if (e["type"] == type) out.push_back(e);
    return out;
}

TEST(HeadlessRun, ReportsTheLevelAfterTheRequestedFrames) {
    json r = reportOf(runStarhop("--headless --scene Level01 --frames 30"));
    EXPECT_EQ(r["scene"], "Level01");
    EXPECT_EQ(r["frames"], 30);
    EXPECT_NEAR(r["clock"].get<double>(), 30.0 / 60.0, 1e-9);
    auto loads = eventsOfType(r, "scene_load");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["scene"], "Level01");
    // Level start: the attempt is counted and the best time created in a fresh store.
    EXPECT_EQ(r["store"]["Level01Jogadas"], 1);
    EXPECT_EQ(r["store"]["Level01Best"], 0.0);
    EXPECT_EQ(r["statics"]["GameManager.jogadas"], 1);
    EXPECT_TRUE(r["statics"].contains("SliderMusicScript.volumeSound"));
    ASSERT_NE(objectNamed(r, "Player"), nullptr);
    EXPECT_EQ((*objectNamed(r, "Player"))["tag"], "Player");
    EXPECT_TRUE((*objectNamed(r, "Player"))["active"].get<bool>());
}

TEST(HeadlessRun, TheFrameTimeDrivesTheClock) {
    json r = reportOf(runStarhop("--headless --scene Level01 --frames 10 --dt 0.05"));
    EXPECT_NEAR(r["clock"].get<double>(), 0.5, 1e-9);
}

TEST(HeadlessRun, TheRecordedRunFinishesLevelOne) {
    json r = reportOf(runStarhop("--headless --scene Level01 --frames 700 --input " STARHOP_ASSETS_DIR "/runs/Level01.txt"));
    EXPECT_TRUE(r["statics"]["Zorv_MovementPlayer.gameOver"].get<bool>());
    EXPECT_TRUE(r["statics"]["CameraFollow.gameOverCamera"].get<bool>());
    EXPECT_EQ(objectNamed(r, "Player"), nullptr) << "the character leaves through the goal portal";
    bool playerDestroyed = false;
    for (const auto& e : eventsOfType(r, "destroy")) playerDestroyed |= e["tag"] == "Player";
    EXPECT_TRUE(playerDestroyed);
    // The clock stopped when the portal was reached, well before the run ended.
    EXPECT_LT(r["statics"]["GameManager.best_float"].get<double>(), 700.0 / 60.0 - 0.5);
}

TEST(HeadlessRun, JoystickValuesBelowFullDeflectionDoNotRun) {
    ScratchDir dir;
    auto almost = dir.write("almost.txt", "1 joystick 0.99\n");
    auto full = dir.write("full.txt", "1 joystick 1\n");
    json still = reportOf(runStarhop("--headless --scene Level01 --frames 60 --input " + almost));
    json ran = reportOf(runStarhop("--headless --scene Level01 --frames 60 --input " + full));
    EXPECT_NEAR((*objectNamed(still, "Player"))["x"].get<double>(), 0.0, 0.01);
    EXPECT_NEAR((*objectNamed(ran, "Player"))["x"].get<double>(), 5.5 * 50 * 0.02, 0.2);
}

TEST(HeadlessRun, SlidersSetFromTheInputFileAreStored) {
    ScratchDir dir;
    auto input = dir.write("sliders.txt", "# options screen\n5 slider MusicSlider 0.25\n5 slider EffectsSlider 2\n");
    json r = reportOf(runStarhop("--headless --scene ConfigScene --frames 10 --input " + input));
    EXPECT_EQ(r["scene"], "ConfigScene");
    EXPECT_FLOAT_EQ(r["store"]["SlideMusic"].get<float>(), 0.25f);
    EXPECT_FLOAT_EQ(r["store"]["SlideSoundEffect"].get<float>(), 1.0f) << "the slider clamps to its range";
    EXPECT_FLOAT_EQ(r["statics"]["SliderMusicScript.volumeSound"].get<float>(), 0.25f);
}

TEST(HeadlessRun, AStoreFileKeepsProgressBetweenRuns) {
    ScratchDir dir;
    std::string store = (dir.path / "progress.db").string();
    reportOf(runStarhop("--headless --scene Level01 --frames 5 --store " + store));
    json second = reportOf(runStarhop("--headless --scene Level01 --frames 5 --store " + store));
    // Never completed, so every entry is the first attempt again.
    EXPECT_EQ(second["store"]["Level01Jogadas"], 1);
    EXPECT_TRUE(std::filesystem::exists(store));
}

TEST(HeadlessRun, ABrokenStoreFileIsMovedAsideAndTheRunGoesOn) {
    ScratchDir dir;
    std::string store = dir.write("progress.db", "this is not a database, it is a shopping list\n");
    BinaryRun run = runStarhop("--headless --scene Level01 --frames 5 --store " + store);
    json r = reportOf(run);
    EXPECT_EQ(r["store"]["Level01Jogadas"], 1);
    int kept = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.path))
        if (entry.path().filename().string().rfind("progress.db.broken", 0) == 0) ++kept;
    EXPECT_EQ(kept, 1) << "the unreadable file is kept beside the fresh one";
    EXPECT_NE(run.err.find("progress.db"), std::string::npos) << run.err;
}

TEST(HeadlessRun, ListsEveryShippedScene) {
    BinaryRun run = runStarhop("--list-scenes");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("Level01\n"), std::string::npos);
    EXPECT_NE(run.out.find("ConfigScene\n"), std::string::npos);
}

struct RefusedScene {
    const char* label;
    const char* objects; // the "objects" array of a scene file
    const char* object;  // the object the message must name
    const char* field;   // and the field
};

class HeadlessRefusal : public ::testing::TestWithParam<RefusedScene> {};

TEST_P(HeadlessRefusal, ABrokenSceneIsRefusedWithOneMessageNamingFileObjectAndField) {
    ScratchDir dir;
    std::string path = dir.write("Broken.json", std::string("{\"scene\": \"Broken\", \"objects\": ") + GetParam().objects + "}");
    BinaryRun run = runStarhop("--headless --scene " + path + " --frames 5");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.empty()) << "no report for a scene that never ran";
    EXPECT_NE(run.err.find("Broken.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().object), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().field), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessRefusal,
    ::testing::Values(
        RefusedScene{"unknownScript", R"([{"name": "Thing", "components": [{"type": "NoSuchScript"}]}])", "Thing",
                     "NoSuchScript"},
        RefusedScene{"unknownField",
                     R"([{"name": "Clock", "components": [{"type": "GameManager", "nomeChav": "x"}]}])", "Clock",
                     "GameManager.nomeChav"},
        RefusedScene{"wrongType",
                     R"([{"name": "Clock", "components": [{"type": "GameManager", "levelStarsInteiro": "three"}]}])",
                     "Clock", "GameManager.levelStarsInteiro"},
        RefusedScene{"danglingReference",
                     R"([{"name": "Clock", "components": [{"type": "GameManager", "displaytmp": "nowhere"}]}])",
                     "Clock", "GameManager.displaytmp"},
        RefusedScene{"missingTemplate", R"([{"name": "Hero", "template": "NoSuchTemplate"}])", "Hero", "template"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(HeadlessRefusal, AMissingSceneIsRefused) {
    BinaryRun run = runStarhop("--headless --scene NoSuchLevel --frames 5");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("NoSuchLevel"), std::string::npos) << run.err;
}

struct RefusedInput {
    const char* label;
    const char* text;
};

class HeadlessInputRefusal : public ::testing::TestWithParam<RefusedInput> {};

TEST_P(HeadlessInputRefusal, AMalformedInputFileStopsTheRunWithItsLine) {
    ScratchDir dir;
    std::string input = dir.write("input.txt", GetParam().text);
    BinaryRun run = runStarhop("--headless --scene Level01 --frames 5 --input " + input);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Table, HeadlessInputRefusal,
                         ::testing::Values(RefusedInput{"unknownControl", "1 jump\n2 fly\n"},
                                           RefusedInput{"joystickOutOfRange", "# ok\n3 joystick 1.5\n"},
                                           RefusedInput{"frameNotANumber", "1 jump\nsoon jump\n"},
                                           RefusedInput{"clickWithoutName", "1 jump\n4 click\n"},
                                           RefusedInput{"sliderWithoutValue", "1 slide\n4 slider MusicSlider\n"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(HeadlessCommandLine, BadArgumentsAreRefused) {
    for (const char* args : {"--headless", "--headless --scene Level01 --frames many", "--headless --scene Level01 --dt 0",
                             "--bogus"}) {
        BinaryRun run = runStarhop(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.err.find("usage"), std::string::npos) << args;
    }
}

} // namespace
} // namespace starhop::test
