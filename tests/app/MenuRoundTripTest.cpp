// A player's first session: the main menu, the level select, Level01 played to its goal, the result
// screen, back to the level select and the main menu; then the game started again.
#include "RunBinary.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace starhop::test {
namespace {

using nlohmann::json;

json report(const std::string& arguments) {
    BinaryRun run = runStarhop(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return json::parse(run.out);
}

TEST(MenuRoundTrip, StarsEarnedInLevelOneReachTheMenusAndSurviveARestart) {
    ScratchDir dir;
    std::string store = (dir.path / "progress.db").string();
    json r = report("--headless --scene MainMenu --frames 1700 --store " + store +
                    " --input " STARHOP_TEST_DATA "/menu_to_level01_and_back.txt");
    std::vector<std::string> scenes;
    for (const auto& e : r["events"])
        if (e["type"] == "scene_load") scenes.push_back(e["scene"]);
    EXPECT_EQ(scenes, (std::vector<std::string>{"MainMenu", "LevelSelect", "Level01", "LevelSelect", "MainMenu"}));
    EXPECT_EQ(r["store"]["Level01StarsCount"], 3);
    EXPECT_EQ(r["store"]["Level01Stars"], 2);
    EXPECT_EQ(r["store"]["StarsTextMenu"], 3);
    EXPECT_EQ(r["statics"]["MainMenuScript.starsValue"], 3);

    json again = report("--headless --scene MainMenu --frames 5 --store " + store);
    EXPECT_EQ(again["statics"]["MainMenuScript.starsValue"], 3) << "the total survives quitting and starting again";
}

} // namespace
} // namespace starhop::test
