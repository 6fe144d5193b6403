// The level checker: every shipped level's recorded run replayed to the goal under its three-star
// time, and what makes a level or a scene fail the check, each shown on a copy of the game's assets
// with one thing broken.
#include "RunBinary.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace starhop::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Runs the program with --check-levels and reads its JSON report, which lists checked levels under
// "levels" and scenes that could not be loaded under "refused", with the problems found. The
// LevelCheck tests use the shipped assets and expect exit code 0. The BrokenAssets tests work on a
// private copy that the program is pointed at through the STARHOP_ASSETS environment variable: a
// test breaks one thing, runs the check and looks for exit code 1 and the matching problem text.
// parsed turns a finished run into a CheckRun, and entryFor and problemsOf read from it.
struct CheckRun {
    int exitCode;
    json report;
    std::string err;
};

// The last argument of json::parse turns exceptions off, so bad output yields a discarded value.
// The failure is recorded with the raw output, and an empty object takes its place so that
// entryFor finds nothing instead of the test ending in a parse error.
CheckRun parsed(const BinaryRun& run) {
    json report = json::parse(run.out, nullptr, false);
    EXPECT_FALSE(report.is_discarded()) << run.out << run.err;
    return {run.exitCode, report.is_discarded() ? json::object() : report, run.err};
}

// The result points into the list passed in, so the CheckRun has to stay alive while it is used.
// It is nullptr when the scene has no entry.
const json* entryFor(const json& list, const std::string& scene) {
    for (const auto& entry : list)
        if (entry["scene"] == scene) return &entry;
    return nullptr;
}

// Joins the problems with newlines, so a test can search them all at once, whatever their order,
// and print them when it fails.
std::string problemsOf(const json& entry) {
    std::string all;
    for (const auto& problem : entry["problems"])
        all += problem.get<std::string>() + "\n";
    return all;
}

TEST(LevelCheck, TheFirstLevelsAreReplayedToTheirGoalsUnderTheirThreeStarTimes) {
    CheckRun run = parsed(runStarhop("--check-levels"));
    EXPECT_EQ(run.exitCode, 0) << run.report.dump(2);
    // Comparing with an empty array also catches a report without the list, since a missing entry
    // reads as null.
    EXPECT_EQ(run.report["refused"], json::array());
    for (const char* scene : {"Level01", "Level02", "Level03", "Level04"}) {
        const json* level = entryFor(run.report["levels"], scene);
        ASSERT_NE(level, nullptr) << scene;
        EXPECT_TRUE((*level)["ok"].get<bool>()) << problemsOf(*level);
        EXPECT_TRUE((*level)["finished"].get<bool>());
        EXPECT_EQ((*level)["stars"], 3);
        // Loose lower bounds: they rule out a level that counts as finished almost at once,
        // without tying the test to the exact recorded time.
        EXPECT_GT((*level)["time"].get<double>(), 1.0);
        EXPECT_GT((*level)["frames"].get<long>(), 60);
        EXPECT_GE((*level)["deaths"].get<int>(), 0);
    }
    EXPECT_EQ(entryFor(run.report["levels"], "MainMenu"), nullptr)
        << "the menus are loaded but are not levels";
}

TEST(LevelCheck, WithASceneChecksThatLevelAlone) {
    CheckRun run = parsed(runStarhop("--check-levels --scene Level03"));
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.report["levels"].size(), 1u);
    EXPECT_EQ(run.report["levels"][0]["scene"], "Level03");
    // The time at the goal is the run clock the level showed: the headless run of the same input agrees.
    BinaryRun headless =
        runStarhop("--headless --scene Level03 --frames " + run.report["levels"][0]["frames"].dump() +
                   " --input " STARHOP_ASSETS_DIR "/runs/Level03.txt");
    json r = json::parse(headless.out);
    // The headless run was given the frame count the checker reported, so the goal must be reached
    // by that very frame; one frame too few in the report would leave gameOver false.
    EXPECT_TRUE(r["statics"]["Zorv_MovementPlayer.gameOver"].get<bool>())
        << "the goal is reached in that frame";
    EXPECT_FLOAT_EQ(r["statics"]["GameManager.best_float"].get<float>(),
                    run.report["levels"][0]["time"].get<float>());
}

// A copy of the game's assets, for one thing to be broken in it; the checker is pointed at it.
class BrokenAssets : public testing::Test {
protected:
    void SetUp() override {
        // gtest builds a new fixture for each test, so the copy starts out intact however an
        // earlier test changed its own. The variable set next is inherited by the program when it
        // is started.
        fs::copy(STARHOP_ASSETS_DIR, assets(), fs::copy_options::recursive);
        ::setenv("STARHOP_ASSETS", assets().c_str(), 1);
    }
    // The variable belongs to the whole test process, so leaving it set would send later tests to
    // this fixture's scratch folder.
    void TearDown() override { ::unsetenv("STARHOP_ASSETS"); }
    fs::path assets() const { return scratch.path / "assets"; }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is written out before the checker starts.
    void write(const std::string& relative, const std::string& text) const {
        std::ofstream(assets() / relative) << text;
    }
    std::string read(const std::string& relative) const { return slurp((assets() / relative).string()); }
    // Level01's file with one piece of text replaced.
    void editLevelOne(const std::string& from, const std::string& to, const std::string& saveAs = "Level01") {
        // Reads Level01 and writes to saveAs, so with another name the original stays as it was
        // and a second level appears beside it.
        std::string text = read("scenes/Level01.json");
        const auto at = text.find(from);
        // Stops before anything is written if the text is no longer in the level file; otherwise
        // the check would run on an unbroken copy. The fatal check leaves this helper but not the
        // test that called it.
        ASSERT_NE(at, std::string::npos) << from;
        write("scenes/" + saveAs + ".json", text.replace(at, from.size(), to));
    }
    // Checks Level01 and returns its entry, after seeing that the check failed.
    json failedLevel(const std::string& scene = "Level01") {
        CheckRun run = parsed(runStarhop("--check-levels --scene " + scene));
        EXPECT_EQ(run.exitCode, 1);
        const json* level = entryFor(run.report["levels"], scene);
        // gtest's fatal checks need a void function, so a missing entry is recorded as a failure
        // and an empty object is returned.
        if (!level) {
            ADD_FAILURE() << "no entry for " << scene << ": " << run.report.dump(2);
            return json::object();
        }
        EXPECT_FALSE((*level)["ok"].get<bool>());
        // Returned as a copy, because the pointer leads into a report that ends with this
        // function.
        return *level;
    }
    ScratchDir scratch;
};

TEST_F(BrokenAssets, ALevelWithoutARecordedRunFails) {
    fs::remove(assets() / "runs/Level01.txt");
    json level = failedLevel();
    EXPECT_NE(problemsOf(level).find("no recorded run"), std::string::npos) << problemsOf(level);
}

TEST_F(BrokenAssets, ARunThatNeverReachesTheGoalFails) {
    // Overwrites the recorded run with one that holds the joystick at 0, so the file is well
    // formed and the level loads, but the character never sets off.
    write("runs/Level01.txt", "# stands at the start\n1 joystick 0\n");
    json level = failedLevel();
    EXPECT_FALSE(level["finished"].get<bool>());
    EXPECT_NE(problemsOf(level).find("does not reach the goal"), std::string::npos) << problemsOf(level);
}

TEST_F(BrokenAssets, ARunSlowerThanTheThreeStarTimeFails) {
    // Tightens the three-star time from 14 to 9 s and leaves the recorded run alone. The run still
    // reaches the goal, now too late for three stars but within the 22 s for two.
    editLevelOne("\"tempos_estrelas\": [14, 22]", "\"tempos_estrelas\": [9, 22]");
    json level = failedLevel();
    EXPECT_TRUE(level["finished"].get<bool>());
    EXPECT_EQ(level["stars"], 2);
    EXPECT_NE(problemsOf(level).find("three-star time 9 s"), std::string::npos) << problemsOf(level);
}

TEST_F(BrokenAssets, ACopiedLevelThatKeptTheOriginalsKeysFails) {
    // Sets the star index to 58, the value for Level59 when Level01 has 0, so that number is right
    // for the copy and the key names are what remain wrong.
    editLevelOne("\"levelStarsInteiro\": 0", "\"levelStarsInteiro\": 58", "Level59");
    // The copy needs a recorded run under its own name, or the missing run would be a problem too.
    // An existing file of that name is overwritten.
    fs::copy(assets() / "runs/Level01.txt", assets() / "runs/Level59.txt",
             fs::copy_options::overwrite_existing);
    json level = failedLevel("Level59");
    EXPECT_NE(problemsOf(level).find("GameManager.nomeChave is \"Level01Best\", not \"Level59Best\""),
              std::string::npos)
        << problemsOf(level);
}

TEST_F(BrokenAssets, ALevelFileNamingAnotherSceneFails) {
    // Inserts a scene name ahead of the objects. The searched text includes the line break and the
    // indent, so it depends on how the level file is laid out.
    editLevelOne("{\n  \"objects\"", "{\n  \"scene\": \"Level04\",\n  \"objects\"");
    json level = failedLevel();
    EXPECT_NE(problemsOf(level).find("names its scene \"Level04\""), std::string::npos) << problemsOf(level);
}

TEST_F(BrokenAssets, ASceneTheLoaderRefusesFailsTheCheck) {
    // Uses a component type that does not exist, so the scene is refused while loading. The check
    // then runs without --scene, to show that one refusal sets the exit code without stopping the
    // rest.
    write("scenes/Credits.json", R"({"objects": [{"name": "Roll", "components": [{"type": "Jetpack"}]}]})");
    CheckRun run = parsed(runStarhop("--check-levels"));
    EXPECT_EQ(run.exitCode, 1);
    const json* credits = entryFor(run.report["refused"], "Credits");
    ASSERT_NE(credits, nullptr) << run.report.dump(2);
    EXPECT_NE(problemsOf(*credits).find("unknown component or script \"Jetpack\""), std::string::npos);
    const json* level = entryFor(run.report["levels"], "Level01");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE((*level)["ok"].get<bool>()) << "the other scenes are still checked";
}

} // namespace
} // namespace starhop::test
