// Checks across a whole scene file when it loads: a component may look at every object of the file
// and refuse it in the loader's words. The level controller refuses levels whose restart would lose
// an object, or whose teleport portal would send the character nowhere.
#include "FlowScene.hpp"

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/SceneError.hpp"

#include <gtest/gtest.h>

namespace starhop::flowtest {
namespace {

// Refuses a scene in which no object carries its tag.
class NeedsTaggedObject : public Component {
public:
    // Filled from the scene's JSON through the field registered in SceneChecks, so it is set by
    // the time validate reads it.
    std::string tag;

    // Only the field's name and the bare problem are given to fail. The file path, the object's
    // name and the component's type in the final message are added by the loader, as the refusal
    // test below spells out.
    void validate(const SceneCheck& check) const override {
        if (check.objectsTagged(tag).empty())
            check.fail("tag", "no object of the scene is tagged \"" + tag + "\"");
    }
};

// Gives each test a fresh FlowScene and a component whose one demand on the scene is easy to meet
// or to miss.
class SceneChecks : public testing::Test {
protected:
    // The type name and field name registered here are the ones needing() writes and the ones the
    // loader's message quotes, so the three must change together. The body runs after play is
    // built, and once per test, so registration has to come before the first load.
    SceneChecks() {
        ComponentRegistry::instance()
            .add<NeedsTaggedObject>("FlowNeedsTag")
            .field("tag", &NeedsTaggedObject::tag);
    }

    // The loader's message for the scene, or "" when it loads.
    std::string refusalOf(const std::string& path) {
        // Only a SceneError counts as a refusal. Another exception leaves this function and fails
        // the test instead of passing for a message.
        try {
            play.world().loadSceneNow(path);
        } catch (const SceneError& e) {
            return e.what();
        }
        return "";
    }

    // The extra braces around the component make "components" an array with one object in it. With
    // one pair fewer, json would read the type and tag pairs as a single object.
    static json needing(const std::string& tag) {
        return {{"name", "Needy"}, {"components", {{{"type", "FlowNeedsTag"}, {"tag", tag}}}}};
    }

    FlowScene play;
};

// The two needy objects come first in the file, so a check made while objects are still being read
// would miss what they ask for. "Secret" is carried only by an inactive object after them, and
// "ButtonJump" by nothing written here, so it has to be found inside the CanvasJoystick template.
TEST_F(SceneChecks, SeeObjectsLaterInTheFileInactiveOnesAndTemplateParts) {
    json hidden = marker("Hidden", "Secret", 0, 0);
    hidden["active"] = false;
    json scene = {
        {"scene", "Checked"},
        {"objects", {needing("Secret"), needing("ButtonJump"), hidden, {{"template", "CanvasJoystick"}}}}};
    EXPECT_EQ(refusalOf(play.sceneFile(scene)), "");
    EXPECT_EQ(play.world().activeSceneName(), "Checked");
}

TEST_F(SceneChecks, RefuseInTheLoadersWordsAndKeepTheRunningScene) {
    // Something has to be running before the refused load, or the last expectation could not tell
    // a kept scene from no scene.
    play.load({{"scene", "Calm"}, {"objects", json::array()}});
    std::string path = play.sceneFile({{"scene", "Checked"}, {"objects", {needing("Nowhere")}}});
    EXPECT_EQ(
        refusalOf(path),
        path +
            ": object \"Needy\": field \"FlowNeedsTag.tag\": no object of the scene is tagged \"Nowhere\"");
    EXPECT_EQ(play.world().activeSceneName(), "Calm");
}

// One level to load and the answer expected from the loader. The problem text is read only when
// field is not empty, and portalActive only when withTeleportPortal is true.
struct LevelCase {
    const char* name;
    // Laid over the complete controller that flowLevel builds, so a case names just the field it
    // changes; an empty object leaves the level complete.
    json managerFields;
    bool withTeleportPortal;
    bool portalActive;
    const char* field;   // empty when the level loads
    const char* problem; // the message after the field

    // GoogleTest finds this by argument lookup and prints the case's name in a failure, where it
    // would otherwise dump the struct's bytes.
    friend void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }
};

// SceneChecks already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class LevelChecks : public SceneChecks, public testing::WithParamInterface<LevelCase> {};

TEST_P(LevelChecks, RefuseWhatARestartOrTeleportCannotServe) {
    const LevelCase& c = GetParam();
    std::vector<json> extras;
    if (c.withTeleportPortal) {
        json portal = triggerZone("TeleportPortal", "Teleportation", -6, 0.6f, 1, 2);
        portal["active"] = c.portalActive;
        extras.push_back(portal);
    }
    std::string path = play.sceneFile(flowLevel("Level07", extras, c.managerFields));
    // The first character of field decides: for "" it is the terminating zero, so the expected
    // message is empty, which is what refusalOf returns for a level that loads. Otherwise the text
    // is put together as the loader does, with the path of the file just written in front.
    std::string expected = *c.field
                               ? path + ": object \"GameController\": field \"" + c.field + "\": " + c.problem
                               : std::string();
    EXPECT_EQ(refusalOf(path), expected);
}

// One crate more than the single position flowLevel provides, hence "1 entries for the 2 objects"
// below.
const json kTwoCrates = {kCrateTemplate, kCrateTemplate};
const json kStartOnly = {0, 0, 0};

// Positions may outnumber objects but not fall short. The player list needs six numbers only when
// a portal is in the file, active or not: three pass without one, while three or five are refused
// with one. The lambda turns each case's name into part of the test's name, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Flow, LevelChecks,
    testing::Values(
        LevelCase{"fewerPositionsThanObjects",
                  {{"objetosInstanciar", kTwoCrates}},
                  false,
                  true,
                  "GameManager.posicoes_objetos",
                  "has 1 entries for the 2 objects of \"objetosInstanciar\"; each object needs its position"},
        LevelCase{"noPositionsAtAll",
                  {{"posicoes_objetos", json::array()}},
                  false,
                  true,
                  "GameManager.posicoes_objetos",
                  "has 0 entries for the 1 objects of \"objetosInstanciar\"; each object needs its position"},
        LevelCase{"morePositionsThanObjects",
                  {{"posicoes_objetos", {"crateSpot", "crateSpot"}}},
                  true,
                  true,
                  "",
                  ""},
        LevelCase{
            "teleportPortalWithoutDestination",
            {{"posicoes_player", kStartOnly}},
            true,
            true,
            "GameManager.posicoes_player",
            "has 3 entries, but the level has a teleport portal (an object tagged \"Teleportation\"): it "
            "needs 6, the start x, y, z and the teleport destination x, y, z"},
        LevelCase{
            "inactiveTeleportPortalCountsToo",
            {{"posicoes_player", {0, 0, 0, 1, 2}}},
            true,
            false,
            "GameManager.posicoes_player",
            "has 5 entries, but the level has a teleport portal (an object tagged \"Teleportation\"): it "
            "needs 6, the start x, y, z and the teleport destination x, y, z"},
        LevelCase{"startOnlyWithoutPortal", {{"posicoes_player", kStartOnly}}, false, true, "", ""},
        LevelCase{"destinationWithPortal", json::object(), true, true, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::flowtest
