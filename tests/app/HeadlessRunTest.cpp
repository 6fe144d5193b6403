// The headless runner as tools and level checks use it: its command line, its report and its errors.
#include "tests/app/RunReport.hpp"

#include "platform/store/Store.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace starhop::test {
namespace {

using nlohmann::json;

// Runs the program with command lines built by the tests and checks what comes back: exit code,
// stderr and the JSON report on stdout. A successful run goes through reportOf, and objectNamed
// and eventsOfType then pick objects and events out of the report. Refusals are tables of
// parameterised tests, where a row holds one bad scene, input file or argument list and the shared
// body checks the exit code, an empty stdout and the message. Files a test needs are written to a
// ScratchDir before the program is started, since their paths go on its command line.
const json* objectNamed(const json& report, const std::string& name) {
    // The loop variable is a reference, so the address returned points into the caller's report.
    // That report has to outlive the pointer, which is why the tests keep it in a local variable
    // first.
    for (const auto& o : report["objects"])
        if (o["name"] == name) return &o;
    return nullptr;
}

// Returns copies in report order, so the result stays valid without the report and two runs can be
// compared with ==. No match gives an empty vector, so a test checks the size before it indexes.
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
    // No --dt is given, so the default frame time of 1/60 s applies: 30 frames make 0.5 s.
    EXPECT_NEAR(r["clock"].get<double>(), 30.0 / 60.0, 1e-9);
    auto loads = eventsOfType(r, "scene_load");
    // A fatal check, because the next line would index an empty vector if the load event were
    // absent.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["scene"], "Level01");
    // Level start: the attempt is counted and the best time created in a fresh store.
    EXPECT_EQ(r["store"]["Level01Jogadas"], 1);
    EXPECT_EQ(r["store"]["Level01Best"], 0.0);
    EXPECT_EQ(r["statics"]["GameManager.jogadas"], 1);
    EXPECT_TRUE(r["statics"].contains("SliderMusicScript.volumeSound"));
    // The two checks after this dereference the pointer, so a missing player has to end the test
    // here.
    ASSERT_NE(objectNamed(r, "Player"), nullptr);
    EXPECT_EQ((*objectNamed(r, "Player"))["tag"], "Player");
    EXPECT_TRUE((*objectNamed(r, "Player"))["active"].get<bool>());
}

// 10 frames of 0.05 s make 0.5 s, where the default frame time would give about 0.167 s, so a --dt
// that had no effect would show.
TEST(HeadlessRun, TheFrameTimeDrivesTheClock) {
    json r = reportOf(runStarhop("--headless --scene Level01 --frames 10 --dt 0.05"));
    EXPECT_NEAR(r["clock"].get<double>(), 0.5, 1e-9);
}

TEST(HeadlessRun, TheRecordedRunFinishesLevelOne) {
    json r = reportOf(runStarhop("--headless --scene Level01 --frames 700 --input " STARHOP_ASSETS_DIR "/runs/Level01.txt"));
    EXPECT_TRUE(r["statics"]["Zorv_MovementPlayer.gameOver"].get<bool>());
    EXPECT_TRUE(r["statics"]["CameraFollow.gameOverCamera"].get<bool>());
    EXPECT_EQ(objectNamed(r, "Player"), nullptr) << "the character leaves through the goal portal";
    // The player is gone from the object list by the end of the run, so its tag is looked up in
    // the destroy events. The flag is gathered with |= because other objects may be destroyed
    // before or after it.
    bool playerDestroyed = false;
    for (const auto& e : eventsOfType(r, "destroy")) playerDestroyed |= e["tag"] == "Player";
    EXPECT_TRUE(playerDestroyed);
    // The clock stopped when the portal was reached, well before the run ended.
    EXPECT_LT(r["statics"]["GameManager.best_float"].get<double>(), 700.0 / 60.0 - 0.5);
}

TEST(HeadlessRun, JoystickValuesBelowFullDeflectionDoNotRun) {
    ScratchDir dir;
    // The two files differ in the deflection alone, 0.99 against 1, so any difference in the
    // player's x comes from that last hundredth.
    auto almost = dir.write("almost.txt", "1 joystick 0.99\n");
    auto full = dir.write("full.txt", "1 joystick 1\n");
    json still = reportOf(runStarhop("--headless --scene Level01 --frames 60 --input " + almost));
    json ran = reportOf(runStarhop("--headless --scene Level01 --frames 60 --input " + full));
    // 60 frames at the default 1/60 s are one second, written below as 50 steps of 0.02 s. At a
    // speed of 5.5 that gives x = 5.5, and the tolerance of 0.2 is a little under two steps of
    // 0.11. With 0.99 the player must still be at its start, x = 0.
    EXPECT_NEAR((*objectNamed(still, "Player"))["x"].get<double>(), 0.0, 0.01);
    EXPECT_NEAR((*objectNamed(ran, "Player"))["x"].get<double>(), 5.5 * 50 * 0.02, 0.2);
}

TEST(HeadlessRun, SlidersSetFromTheInputFileAreStored) {
    ScratchDir dir;
    // The first line is a comment, and both sliders are set on frame 5, which leaves frames to
    // spare in a run of 10. The value 2 lies above the slider's range on purpose, and 1.0 is what
    // must be stored.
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
    // This first run is there for the store file it leaves behind; its report is not looked at.
    reportOf(runStarhop("--headless --scene Level01 --frames 5 --store " + store));
    json second = reportOf(runStarhop("--headless --scene Level01 --frames 5 --store " + store));
    // Never completed, so every entry is the first attempt again.
    EXPECT_EQ(second["store"]["Level01Jogadas"], 1);
    EXPECT_TRUE(std::filesystem::exists(store));
}

TEST(HeadlessRun, ABrokenStoreFileIsMovedAsideAndTheRunGoesOn) {
    ScratchDir dir;
    // Plain text under the store's own name, so the program finds an existing file that it cannot
    // open as a database.
    std::string store = dir.write("progress.db", "this is not a database, it is a shopping list\n");
    BinaryRun run = runStarhop("--headless --scene Level01 --frames 5 --store " + store);
    json r = reportOf(run);
    EXPECT_EQ(r["store"]["Level01Jogadas"], 1);
    // Counts the names that begin with progress.db.broken; rfind with position 0 can match at the
    // start alone. The fresh progress.db lacks that ending and is not counted, so exactly one file
    // must have been set aside.
    int kept = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.path))
        if (entry.path().filename().string().rfind("progress.db.broken", 0) == 0) ++kept;
    EXPECT_EQ(kept, 1) << "the unreadable file is kept beside the fresh one";
    EXPECT_NE(run.err.find("progress.db"), std::string::npos) << run.err;
}

TEST(HeadlessRun, ListsEveryShippedScene) {
    BinaryRun run = runStarhop("--list-scenes");
    EXPECT_EQ(run.exitCode, 0);
    // The newline in the searched text makes the name end there, so a longer name such as Level010
    // would not satisfy it.
    EXPECT_NE(run.out.find("Level01\n"), std::string::npos);
    EXPECT_NE(run.out.find("ConfigScene\n"), std::string::npos);
}

// One row of the refusal table. The array text is pasted unchanged into a scene file, and the
// other two strings must both turn up in the error message.
struct RefusedScene {
    const char* label;
    const char* objects; // the "objects" array of a scene file
    const char* object;  // the object the message must name
    const char* field;   // and the field
};

// Adds nothing to the gtest base; it exists to carry the row that GetParam returns.
class HeadlessRefusal : public ::testing::TestWithParam<RefusedScene> {};

TEST_P(HeadlessRefusal, ABrokenSceneIsRefusedWithOneMessageNamingFileObjectAndField) {
    ScratchDir dir;
    // Builds {"scene": "Broken", "objects": [...]} around the row's array, so the wrapper is valid
    // and the row's own mistake is what gets refused. The file is passed to --scene by path, not
    // by the name of a shipped scene.
    std::string path = dir.write("Broken.json", std::string("{\"scene\": \"Broken\", \"objects\": ") + GetParam().objects + "}");
    BinaryRun run = runStarhop("--headless --scene " + path + " --frames 5");
    EXPECT_NE(run.exitCode, 0);
    // Stdout is reserved for the report, so a tool that parses it must find nothing there after a
    // refusal.
    EXPECT_TRUE(run.out.empty()) << "no report for a scene that never ran";
    EXPECT_NE(run.err.find("Broken.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().object), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().field), std::string::npos) << run.err;
}

// The rows take different ways a scene can be wrong: a component type that does not exist, a field
// name one letter short of nomeChave, text where a number belongs, a reference to an object that
// is not in the scene, and a template that does not exist. The lambda at the end turns the label
// into the test name, so labels must be unique and hold letters, digits or underscores.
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

// A plain TEST can share the suite name with the table above, because gtest registers the table's
// cases under Table/HeadlessRefusal.
TEST(HeadlessRefusal, AMissingSceneIsRefused) {
    BinaryRun run = runStarhop("--headless --scene NoSuchLevel --frames 5");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("NoSuchLevel"), std::string::npos) << run.err;
}

// The whole of a string literal, NUL bytes inside it included.
template <std::size_t N> constexpr std::string_view bytes(const char (&text)[N]) {
    // N counts the terminating NUL, so N - 1 is the length of the text itself. Building the view
    // from a plain pointer would stop at the first NUL: "1 jump\n2 jump\0 3 slide\n" would shrink
    // to its first 13 characters, a well-formed file, and the case would test nothing. The space
    // after \0 in that literal matters as well, since \03 would be read as one octal escape.
    return {text, N - 1};
}

struct RefusedInput {
    const char* label;
    std::string_view text; // may hold NUL bytes
};

class HeadlessInputRefusal : public ::testing::TestWithParam<RefusedInput> {};

TEST_P(HeadlessInputRefusal, AMalformedInputFileStopsTheRunWithItsFileAndLine) {
    ScratchDir dir;
    // Converting from the view keeps its full length, so NUL bytes reach the file as well.
    std::string input = dir.write("input.txt", std::string(GetParam().text));
    BinaryRun run = runStarhop("--headless --scene Level01 --frames 5 --input " + input);
    // Exit code 2 is the same one that bad command line arguments give.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty()) << "no report for a run that never started";
    // The message begins with the path as it was given, then the line number. Lines count from one
    // and comment lines count too, as the joystickOutOfRange row shows with its "# ok" first line.
    EXPECT_NE(run.err.find(input + ": line 2:"), std::string::npos) << run.err;
}

// The first line of a row is acceptable, so the refusal can come from the second alone. In the
// rows ending in Twice even the second line would be fine by itself; it is the repetition that is
// refused. Several values sit just past a type's limit: 2147483648 is one more than a 32-bit int
// holds, 1e39 exceeds the largest float of about 3.4e38, and 99999999999999999999 does not fit a
// 64-bit long.
INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessInputRefusal,
    ::testing::Values(RefusedInput{"unknownControl", "1 jump\n2 fly\n"},
                      RefusedInput{"joystickOutOfRange", "# ok\n3 joystick 1.5\n"},
                      RefusedInput{"frameNotANumber", "1 jump\nsoon jump\n"},
                      RefusedInput{"clickWithoutName", "1 jump\n4 click\n"},
                      RefusedInput{"sliderWithoutValue", "1 slide\n4 slider MusicSlider\n"},
                      RefusedInput{"frameBeyondALong", "1 jump\n99999999999999999999 jump\n"},
                      RefusedInput{"frameBeyondAnyRun", "1 jump\n100000001 jump\n"},
                      RefusedInput{"frameZero", "1 jump\n0 jump\n"},
                      RefusedInput{"frameWithSign", "1 jump\n+5 jump\n"},
                      RefusedInput{"frameWithTail", "1 jump\n5x jump\n"},
                      RefusedInput{"textAfterANul", bytes("1 jump\n2 jump\0 3 slide\n")},
                      RefusedInput{"nulInAName", bytes("1 jump\n2 click Button\0Jump\n")},
                      RefusedInput{"sliderBeyondFloat", "1 jump\n2 slider MusicSlider 1e39\n"},
                      RefusedInput{"sliderNotFinite", "1 jump\n2 slider MusicSlider nan\n"},
                      RefusedInput{"momentNegative", "@0.5 jump\n@-1 jump\n"},
                      RefusedInput{"momentNotANumber", "@0.5 jump\n@soon jump\n"},
                      RefusedInput{"momentBeyondAnyRun", "@0.5 jump\n@1e7 jump\n"},
                      RefusedInput{"frameTimeZero", "1 jump\ndt 0\n"},
                      RefusedInput{"frameTimeHuge", "1 jump\ndt 1e300\n"},
                      RefusedInput{"frameTimeTwice", "dt 0.02\ndt 0.02\n"},
                      RefusedInput{"framesNegative", "1 jump\nframes -3\n"},
                      RefusedInput{"framesBeyondALong", "1 jump\nframes 99999999999999999999\n"},
                      RefusedInput{"seedControlWithoutSeed", "1 jump\n2 seed\n"},
                      RefusedInput{"seedControlBeyondAnySeed", "1 jump\n2 seed 2147483648\n"},
                      RefusedInput{"clockNegative", "1 jump\nclock -1\n"},
                      RefusedInput{"clockBeyondAnyRun", "1 jump\nclock 1e10\n"},
                      RefusedInput{"clockTwice", "clock 2\nclock 2\n"}),
    [](const auto& info) { return std::string(info.param.label); });

// One row of the command line table; the arguments are a single string, handed on as written.
struct RefusedArguments {
    const char* label;
    const char* arguments;
};

class HeadlessCommandLine : public ::testing::TestWithParam<RefusedArguments> {};

// Unlike a refused scene, which need only exit non-zero, a bad command line must give exactly 2
// and print the usage on stderr, with nothing on stdout.
TEST_P(HeadlessCommandLine, BadArgumentsAreRefusedWithTheUsage) {
    BinaryRun run = runStarhop(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2) << GetParam().arguments;
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("usage"), std::string::npos) << run.err;
}

// The dt rows cover different ways for a number to fail: 1e400 overflows a double, 1e308 fits a
// double but is refused as a frame time, 1e-300 is positive yet too small, and 0.02s has text
// after the number. In framesMissing and recordMissing the option comes last, with no value after
// it. recordHeadless pairs two options that are refused together.
INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessCommandLine,
    ::testing::Values(RefusedArguments{"noScene", "--headless"}, RefusedArguments{"unknown", "--bogus"},
                      RefusedArguments{"framesWords", "--headless --scene Level01 --frames many"},
                      RefusedArguments{"framesBeyondALong",
                                       "--headless --scene Level01 --frames 99999999999999999999"},
                      RefusedArguments{"framesBeyondAnyRun", "--headless --scene Level01 --frames 100000001"},
                      RefusedArguments{"framesNegative", "--headless --scene Level01 --frames -1"},
                      RefusedArguments{"framesFraction", "--headless --scene Level01 --frames 2.5"},
                      RefusedArguments{"framesExponent", "--headless --scene Level01 --frames 1e3"},
                      RefusedArguments{"framesMissing", "--headless --scene Level01 --frames"},
                      RefusedArguments{"dtZero", "--headless --scene Level01 --dt 0"},
                      RefusedArguments{"dtNegative", "--headless --scene Level01 --dt -0.01"},
                      RefusedArguments{"dtNotANumber", "--headless --scene Level01 --dt nan"},
                      RefusedArguments{"dtInfinite", "--headless --scene Level01 --dt inf"},
                      RefusedArguments{"dtHuge", "--headless --scene Level01 --dt 1e308"},
                      RefusedArguments{"dtBeyondFloat", "--headless --scene Level01 --dt 1e400"},
                      RefusedArguments{"dtTiny", "--headless --scene Level01 --dt 1e-300"},
                      RefusedArguments{"dtWithTail", "--headless --scene Level01 --dt 0.02s"},
                      RefusedArguments{"recordHeadless", "--headless --scene Level01 --record run.txt"},
                      RefusedArguments{"recordMissing", "--scene Level01 --record"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(HeadlessInput, TheFileGivesTheFrameTimeAndTheLengthOfTheRun) {
    ScratchDir dir;
    // The dt and frames lines carry no frame number because they describe the whole run. The first
    // command below leaves out --dt and --frames, so both come from here: 50 frames of 0.02 s make
    // 1.0 s.
    auto input = dir.write("run.txt", "dt 0.02\nframes 50\n1 joystick 1\n");
    json r = reportOf(runStarhop("--headless --scene Level01 --input " + input));
    EXPECT_EQ(r["frames"], 50);
    EXPECT_NEAR(r["clock"].get<double>(), 1.0, 1e-9);
    // The command line wins over the file.
    json given = reportOf(runStarhop("--headless --scene Level01 --frames 30 --dt 0.01 --input " + input));
    // 30 frames of 0.01 s make 0.3 s. Had either value still come from the file, the clock would
    // show 0.6 or 0.5 instead.
    EXPECT_EQ(given["frames"], 30);
    EXPECT_NEAR(given["clock"].get<double>(), 0.3, 1e-9);
}

TEST(HeadlessInput, AMomentInSecondsActsOnTheFrameThatReachesIt) {
    ScratchDir dir;
    // The same controls written in two ways. At the default 1/60 s, frame 75 ends at 75 / 60 =
    // 1.25 s, so the second file has to act on the same frames as the first.
    auto byFrame = dir.write("frames.txt", "1 joystick 1\n75 jump\n");
    auto bySeconds = dir.write("seconds.txt", "@0 joystick 1\n@1.25 jump\n");
    json framed = reportOf(runStarhop("--headless --scene Level01 --frames 90 --input " + byFrame));
    json timed = reportOf(runStarhop("--headless --scene Level01 --frames 90 --input " + bySeconds));
    // Compares whole events, frame included. Two empty lists would be equal too, so the size check
    // that follows is what proves that the jump happened.
    EXPECT_EQ(eventsOfType(framed, "click"), eventsOfType(timed, "click"));
    ASSERT_EQ(eventsOfType(timed, "click").size(), 1u);
    EXPECT_EQ(eventsOfType(timed, "click")[0]["frame"], 75);
    // At 1/30 s, 1.25 s is reached at the end of frame 38 (1.2667 s).
    json slower = reportOf(
        runStarhop("--headless --scene Level01 --frames 45 --dt 0.0333333333333333333 --input " + bySeconds));
    ASSERT_EQ(eventsOfType(slower, "click").size(), 1u);
    EXPECT_EQ(eventsOfType(slower, "click")[0]["frame"], 38);
}

TEST(HeadlessRun, ObjectsReportTheirRotationVelocityAndAnimator) {
    ScratchDir dir;
    // The jump comes on frame 40 and the run ends on frame 45, so the report catches the player a
    // few frames into its rise, still moving at full running speed.
    auto input = dir.write("run.txt", "1 joystick 1\n40 jump\n");
    json r = reportOf(runStarhop("--headless --scene Level01 --frames 45 --input " + input));
    const json& player = *objectNamed(r, "Player");
    EXPECT_NEAR(player["velocity"]["x"].get<double>(), 5.5, 1e-4);
    EXPECT_GT(player["velocity"]["y"].get<double>(), 0.0) << "rising after the jump";
    EXPECT_EQ(player["rotation"].get<double>(), 0.0);
    EXPECT_EQ(player["animator"]["state"], "Air");
    EXPECT_TRUE(player["animator"]["flags"]["Jump"].get<bool>());
    EXPECT_TRUE(player["animator"]["flags"]["Run"].get<bool>());
    // Objects without a body or an animator say nothing about them.
    const json* camera = objectNamed(r, "MainCamera");
    // The checks below dereference the pointer, so a missing camera has to end the test here.
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->contains("velocity"));
    EXPECT_FALSE(camera->contains("animator"));
    EXPECT_EQ((*camera)["rotation"].get<double>(), 0.0);
}

// One row for a way in which bytes that are not UTF-8 can reach the report. It holds functions
// instead of plain text because the paths depend on a scratch folder that does not exist until the
// test body runs.
struct ForeignBytes {
    const char* label;
    // Prepares the run in the scratch folder and gives its arguments.
    std::function<std::string(const ScratchDir&)> arguments;
    // A run that plays must end with 0; a level check that refuses its scene ends with 1 but still
    // prints a report to look into.
    int exitCode;
    // Where the broken bytes land in the report, each as U+FFFD.
    std::function<std::string(const json&)> shown;
};

// "Odd\xFF\xFEName" as a scene file in the scratch folder.
std::string oddlyNamedScene(const ScratchDir& dir, const char* objects) {
    // The bytes FF and FE never occur in valid UTF-8. The file has no "scene" entry, and the rows
    // expect to find the odd name from its file name in the report.
    return dir.write("Odd\xFF\xFEName.json", std::string(R"({"objects": )") + objects + "}");
}

// Cuts out what lies between the last slash and ".json": for "/tmp/a/Odd.json" the slash is at 6
// and the dot at 10, so it takes 10 - 6 - 1 = 3 characters from 7, "Odd". A path without a slash
// works too, because npos + 1 wraps to 0 and the count wraps back to the position of the dot.
std::string fileStem(const std::string& path) {
    return path.substr(path.rfind('/') + 1, path.rfind(".json") - path.rfind('/') - 1);
}

// gtest finds this by argument-dependent lookup when it prints a parameter, so it must stay in the
// struct's namespace. Without it the raw bytes of the struct would be printed.
void PrintTo(const ForeignBytes& bytes, std::ostream* os) {
    *os << bytes.label;
}

class HeadlessForeignBytes : public ::testing::TestWithParam<ForeignBytes> {};

TEST_P(HeadlessForeignBytes, BytesThatAreNotUtf8AreReplacedInTheReport) {
    ScratchDir dir;
    BinaryRun run = runStarhop(GetParam().arguments(dir));
    ASSERT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    json r = json::parse(run.out); // throws on text that is not UTF-8
    // Each of the two bad bytes becomes its own U+FFFD, which is EF BF BD in UTF-8; a single
    // replacement for the pair would fail here.
    EXPECT_EQ(GetParam().shown(r), "Odd\xEF\xBF\xBD\xEF\xBF\xBDName");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessForeignBytes,
    ::testing::Values(
        ForeignBytes{"storeKey",
                     [](const ScratchDir& dir) {
                         std::string path = (dir.path / "progress.db").string();
                         Store::open(path)->setInt("Odd\xFF\xFEName", 7); // flushed as the store closes
                         return "--headless --scene Level01 --frames 2 --store " + path;
                     },
                     0,
                     [](const json& r) {
                         // Finds the entry by its value 7 and the readable start of its key, so
                         // the key comes back however its odd bytes were written. The fallback
                         // text makes a missing key fail the comparison with a readable message.
                         for (const auto& [key, value] : r["store"].items())
                             if (value == 7 && key.rfind("Odd", 0) == 0) return key;
                         return std::string("no such key");
                     }},
        ForeignBytes{"sceneFileName",
                     [](const ScratchDir& dir) {
                         return "--headless --frames 2 --scene '" +
                                oddlyNamedScene(dir, R"([{"name": "Lone"}])") + "'";
                     },
                     0, [](const json& r) { return r["scene"].get<std::string>(); }},
        ForeignBytes{"checkedSceneFileName",
                     [](const ScratchDir& dir) {
                         // The unknown component makes the checker refuse the scene, which puts
                         // its path into the "refused" list. The folder differs from run to run,
                         // so fileStem reduces the path to the part that can be compared.
                         return "--check-levels --scene '" +
                                oddlyNamedScene(dir, R"([{"name": "A", "components": [{"type": "Nope"}]}])") +
                                "'";
                     },
                     1, [](const json& r) { return fileStem(r["refused"][0]["scene"].get<std::string>()); }}),
    [](const auto& info) { return std::string(info.param.label); });

// The loader quotes what it read when a file is not JSON; a byte that is not UTF-8 there is a refusal
// like any other, not a crash of the check.
TEST(LevelCheckForeignBytes, ASceneFileWithBytesThatAreNotUtf8IsRefused) {
    ScratchDir dir;
    std::string scene = dir.write("Broken.json", "{\"objects\": [{\"name\": \"A\xFF\"}]}");
    BinaryRun run = runStarhop("--check-levels --scene " + scene);
    ASSERT_EQ(run.exitCode, 1) << run.err;
    json r = json::parse(run.out);
    // The scene may be listed among the levels or among the refused, and either is accepted here,
    // since both kinds of entry carry "ok" and "problems".
    const json& entry = r["levels"].empty() ? r["refused"][0] : r["levels"][0];
    EXPECT_FALSE(entry["ok"].get<bool>());
    // A fatal check, because the next line reads the first problem.
    ASSERT_FALSE(entry["problems"].empty());
    EXPECT_NE(entry["problems"][0].get<std::string>().find("not valid JSON"), std::string::npos) << entry;
}

} // namespace
} // namespace starhop::test
