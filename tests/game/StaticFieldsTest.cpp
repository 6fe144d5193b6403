// Class-wide fields outlive scenes, and in the test program they outlive every test: each fixture
// starts from a launch's values through the one registry of them, and every class-wide field a
// script declares is in that registry (so it is reset, and shown in the headless report).
#include "FlowScene.hpp"
#include "GamePlay.hpp"
#include "HazardScene.hpp"
#include "PropsScene.hpp"

#include "game/GameScripts.hpp"
#include "game/bosses/Zorv_ScirptBoss.hpp"
#include "game/hazards/InstantiateBulletScript.hpp"
#include "game/level/GameManager.hpp"
#include "game/menus/LeaderboardScreen.hpp"
#include "game/menus/MainMenuScript.hpp"
#include "game/menus/SliderMusicScript.hpp"
#include "game/props/Zorv_DownPlataform.hpp"
#include "platform/core/Registry.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace starhop {
namespace {

using nlohmann::json;

// What a few levels and menus leave behind in one run of the program.
void playALittle() {
    gametest::GamePlay play;
    play.loadAssetScene("Level01");
    play.frames(30);
    GameManager::deaths = 3;
    GameManager::dead_state = true;
    MainMenuScript::starsValue = 41;
    MainMenuScript::levelStars[4] = 2;
    SliderMusicScript::volumeSound = 0.2f;
    Zorv_ScirptBoss::deadBool = true;
    Zorv_DownPlataform::backPos = true;
    InstantiateBulletScript::statusInstantiate = true;
    LeaderboardScreen::requestedLeaderboard = "another_board";
}

struct FixtureCase {
    const char* name;
    std::function<std::shared_ptr<void>()> open;
};

class FixtureStart : public testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureStart, FindsTheClassWideFieldsOfALaunch) {
    registerGameScripts();
    StaticFields::instance().resetAll();
    const json launch = StaticFields::instance().snapshot();
    playALittle();
    ASSERT_NE(StaticFields::instance().snapshot(), launch) << "the play changed nothing to reset";

    std::shared_ptr<void> fixture = GetParam().open();
    EXPECT_EQ(StaticFields::instance().snapshot(), launch);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FixtureStart,
    testing::Values(FixtureCase{"GamePlay", [] { return std::make_shared<gametest::GamePlay>(); }},
                    FixtureCase{"FlowScene", [] { return std::make_shared<flowtest::FlowScene>(); }},
                    FixtureCase{"PropsScene", [] { return std::make_shared<propstest::PropsScene>(); }},
                    FixtureCase{"HazardScene", [] { return std::make_shared<hazardtest::HazardScene>(); }}),
    [](const testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

// "Class.field" for every static data member declared in the game's headers.
std::set<std::string> declaredClassWideFields() {
    const std::filesystem::path game = std::filesystem::path(STARHOP_ASSETS_DIR).parent_path() / "game";
    const std::regex classLine(R"(^\s*(?:class|struct)\s+(\w+)\b[^;]*$)");
    const std::regex staticField(
        R"(^\s*static\s+(?!constexpr|inline|const\b|void\b)[\w:<>,\s]+?\b(\w+)\s*(?:=[^;]*)?;)");
    std::set<std::string> fields;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        if (entry.path().extension() != ".hpp") continue;
        std::ifstream in(entry.path());
        std::string owner;
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (std::regex_search(line, m, classLine))
                owner = m[1];
            else if (!owner.empty() && std::regex_search(line, m, staticField))
                fields.insert(owner + "." + m[1].str());
        }
    }
    return fields;
}

TEST(ClassWideFields, AreAllInTheRegistry) {
    registerGameScripts();
    const std::set<std::string> declared = declaredClassWideFields();
    ASSERT_GE(declared.size(), 20u) << "the headers were not read";
    const json registered = StaticFields::instance().snapshot();
    for (const std::string& field : declared)
        EXPECT_TRUE(registered.contains(field)) << field;
}

} // namespace
} // namespace starhop
