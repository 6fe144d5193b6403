// Files that ask more than the engine can simulate are refused like any other broken file, with the
// file, the object and the field: numbers beyond a float (or beyond a double, which the JSON reader
// cannot even hold), positions outside the world, children nested too deep, template trees that grow
// beyond any level, templates that contain themselves and names that lead out of the assets folder.
#include "CoreWorld.hpp"

#include "platform/core/SceneError.hpp"
#include "platform/core/SceneLimits.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

// Builds scenes that go past one limit at a time, loads them over a running scene and compares the
// whole refusal message. The small builders give scene texts, and the fixture adds the templates
// and animations that some of the cases refer to, then loads the scene Calm that has to outlive
// the refusal. The later tests check the rules for asset and scene names directly, and then a bad
// name given to loadScene, whose refusal comes with the next frame.
std::string nestedChildren(int depth) {
    std::string text = "{\"objects\": [";
    for (int i = 0; i < depth; ++i)
        text += "{\"name\": \"Level" + std::to_string(i) + "\", \"children\": [";
    // The leaf lies below the counted levels, so the deepest object has as many ancestors as the
    // depth asked for.
    text += "{\"name\": \"Leaf\"}";
    // Closes one children list and its object for each level opened above; the last line closes
    // the outer list and the scene.
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return text + "]}";
}

// The object is named User. When the fault lies inside the template, the expected message names
// the template's file and object instead.
std::string objectUsing(const std::string& templateName) {
    return json{{"objects", {{{"name", "User"}, {"template", templateName}}}}}.dump();
}

// The inner braces around the fields make a list of one component.
std::string component(const std::string& objectName, const json& fields) {
    return json{{"objects", {{{"name", objectName}, {"components", {fields}}}}}}.dump();
}

struct LimitCase {
    const char* name;
    // Held as text, not as a json value, because a number such as 1e400 does not fit in a double
    // and has to reach the reader as written.
    std::string scene; // the text of scenes/Broken.json
    const char* file;  // where the refusal points, under the assets folder
    const char* object;
    const char* field; // empty when the refusal is about the object as a whole
    const char* problem;
};

class SceneLimits : public CoreWorld, public testing::WithParamInterface<LimitCase> {
protected:
    SceneLimits() {
        assets.addSprite("grass");
        // The harmless child comes first, so the cycle is met at the second child and by way of
        // another template, not at the first use.
        assets.writeTemplate(
            "Looped", {{"name", "Looped"}, {"children", {{{"name", "Fine"}}, {{"template", "Middle"}}}}});
        // Closes the cycle. This child has no name of its own, and the expected message calls it
        // "Object".
        assets.writeTemplate("Middle", {{"name", "Middle"}, {"children", {{{"template", "Looped"}}}}});
        // Each level holds four of the next: 4^9 copies of the leaf below the top, in a few small files.
        for (int level = 0; level < 9; ++level) {
            // The ninth file, Fourfold8, holds the leaves, so the chain ends there. 4^9 is 262144
            // objects, above the limit of 100000, yet the tree is nine levels deep, well within
            // the nesting limit of 32, so the count is what refuses it.
            const std::string below = level == 8 ? "Leaf" : "Fourfold" + std::to_string(level + 1);
            const json use = {{"template", below}};
            assets.writeTemplate("Fourfold" + std::to_string(level),
                                 {{"name", "Fourfold"}, {"children", {use, use, use, use}}});
        }
        assets.writeTemplate("Leaf", {{"name", "Leaf"}});
        // 1e39 fits in a double but not in a float, whose largest value is about 3.4e38, so this
        // file parses and is refused for its value.
        assets.write("animations/flung.json", R"({"states": [{"name": "Fly", "clip": "fly"}],
            "clips": {"fly": {"position": [[0, [0, 0]], [1, [1e39, 0]]]}}})");
        // 1e400 is too large even for a double, so here the parser itself gives up and its own
        // error text ends up in the message.
        assets.write("animations/overflowing.json", R"({"states": [{"name": "Fly", "clip": "fly"}],
            "clips": {"fly": {"rotationZ": [[0, 0], [1, 1e400]]}}})");
        load({{"scene", "Calm"}, {"objects", {{{"name", "Keeper"}}}}});
    }
};

TEST_P(SceneLimits, AreRefusedWithFileObjectAndField) {
    const LimitCase& c = GetParam();
    const std::string path = assets.write("scenes/Broken.json", c.scene);

    // Stays empty if nothing is thrown, so a scene that loads by mistake fails the comparison
    // below.
    std::string message;
    try {
        world().loadSceneNow(path);
    } catch (const SceneError& e) {
        message = e.what();
    }
    // Files are named by their place under the assets folder, wherever that folder is.
    const std::string folder = assets.dir() + "/";
    // Removes the folder wherever it occurs, since one message can name more than one file, such
    // as a scene and the animation it uses.
    for (std::size_t at; (at = message.find(folder)) != std::string::npos;)
        message.erase(at, folder.size());
    std::string expected = std::string(c.file) + ": object \"" + c.object + "\": ";
    // An empty field means the message goes straight from the object to the problem.
    if (*c.field) expected += std::string("field \"") + c.field + "\": ";
    EXPECT_EQ(message, expected + c.problem);
    EXPECT_EQ(world().activeSceneName(), "Calm");
}

// Some expected values follow from the numbers. Nested positions add up: 8000 under a parent at
// 8000 is 16000, beyond 10000, though either alone would pass. Level0 has no ancestors, so Level32
// is the last object within 32 levels and Level33 is the one refused. Whole numbers are bounded by
// a 32-bit int, 2147483647, which prints as 2.14748e+09, and 3000000000 exceeds it.
INSTANTIATE_TEST_SUITE_P(
    HostileFiles, SceneLimits,
    testing::Values(
        LimitCase{"NumberBeyondADouble", R"({"objects": [{"name": "Box", "position": [1e400, 0]}]})",
                  "scenes/Broken.json", "Box", "position",
                  "the number 1e400 is beyond what the game can simulate (at most 1e+06 either way)"},
        LimitCase{
            "NegativeNumberBeyondADoubleInAField",
            R"({"objects": [{"name": "Box", "components": [{"type": "Rigidbody2D", "mass": -2e308}]}]})",
            "scenes/Broken.json", "Box", "Rigidbody2D.mass",
            "the number -2e308 is beyond what the game can simulate (at most 1e+06 either way)"},
        LimitCase{"NumberBeyondAFloat", component("Box", {{"type", "Rigidbody2D"}, {"mass", 1e39}}),
                  "scenes/Broken.json", "Box", "Rigidbody2D.mass",
                  "the number 1e+39 is beyond what the game can simulate (at most 1e+06 either way)"},
        LimitCase{
            "WholeNumberBeyondAnInt",
            component("Tile", {{"type", "SpriteRenderer"}, {"order", 3000000000LL}}), "scenes/Broken.json",
            "Tile", "SpriteRenderer.order",
            "the number 3000000000 is beyond what the game can simulate (at most 2.14748e+09 either way)"},
        LimitCase{"PositionOutsideTheWorld",
                  json{{"objects", {{{"name", "Far"}, {"position", {0, -20000}}}}}}.dump(),
                  "scenes/Broken.json", "Far", "position",
                  "the position -20000 lies outside the world (at most 10000 from the origin on each axis)"},
        LimitCase{"OutsideTheWorldThroughItsParent",
                  json{{"objects",
                        {{{"name", "Parent"},
                          {"position", {8000, 0}},
                          {"children", {{{"name", "Child"}, {"position", {8000, 0}}}}}}}}}
                      .dump(),
                  "scenes/Broken.json", "Child", "position",
                  "the position 16000 lies outside the world (at most 10000 from the origin on each axis)"},
        LimitCase{"TenThousandNestedChildren", nestedChildren(10000), "scenes/Broken.json", "Level33", "",
                  "children are nested more than 32 deep"},
        LimitCase{"TemplateTreeBeyondAnyLevel", objectUsing("Fourfold0"), "templates/Fourfold8.json",
                  "Object", "", "more than 100000 objects, template copies included"},
        LimitCase{"TemplateContainingItselfAtALaterUse", objectUsing("Looped"), "templates/Middle.json",
                  "Object", "template", "the template \"Looped\" contains itself (Looped > Middle > Looped)"},
        LimitCase{"TemplateOutsideTheAssets", objectUsing("../scenes/Calm"), "scenes/Broken.json", "User",
                  "template", "the template name \"../scenes/Calm\" leads out of the assets folder"},
        LimitCase{"SpriteByAbsolutePath",
                  component("Tile", {{"type", "SpriteRenderer"}, {"sprite", "/etc/passwd"}}),
                  "scenes/Broken.json", "Tile", "SpriteRenderer.sprite",
                  "the sprite name \"/etc/passwd\" leads out of the assets folder"},
        LimitCase{"SoundOutsideTheAssets",
                  component("Speaker", {{"type", "AudioSource"}, {"clip", "../../x"}}), "scenes/Broken.json",
                  "Speaker", "AudioSource.clip", "the sound name \"../../x\" leads out of the assets folder"},
        LimitCase{"AnimationKeyBeyondAFloat",
                  component("Door", {{"type", "Animator"}, {"controller", "flung"}}), "scenes/Broken.json",
                  "Door", "Animator.controller",
                  "animations/flung.json: clip \"fly\".position: the number 1e+39 is beyond what the game "
                  "can simulate"},
        LimitCase{"AnimationKeyBeyondADouble",
                  component("Door", {{"type", "Animator"}, {"controller", "overflowing"}}),
                  "scenes/Broken.json", "Door", "Animator.controller",
                  "animations/overflowing.json: not valid JSON: [json.exception.out_of_range.406] number "
                  "overflow parsing '1e400'"},
        LimitCase{"AnimationOutsideTheAssets",
                  component("Door", {{"type", "Animator"}, {"controller", "a/../../b"}}),
                  "scenes/Broken.json", "Door", "Animator.controller",
                  "the animation file name \"a/../../b\" leads out of the assets folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetNames, StayInsideTheAssetsFolder) {
    // Dots within a name are allowed, as in "a..b"; it is a whole part between slashes that may
    // not be "." or "..".
    for (const char* inside : {"grass", "ui/button", "level.01", "a..b"})
        EXPECT_TRUE(scene_limits::isAssetName(inside)) << inside;
    // Empty parts count as outside too, which covers the empty name, a leading, doubled or
    // trailing slash, and so does a backslash.
    for (const char* outside : {"", "/abs", "..", "../x", "a/../b", "a//b", "./a", "a\\b", "a/"})
        EXPECT_FALSE(scene_limits::isAssetName(outside)) << outside;
    // The explicit length keeps the null byte in the string. Built from a plain literal it would
    // end there and the check would see just "a".
    EXPECT_FALSE(scene_limits::isAssetName(std::string("a\0b", 3)));
}

TEST(SceneNames, FromScriptsNameOnlyScenesOfTheGame) {
    EXPECT_TRUE(scene_limits::isSceneName("Level01"));
    // Stricter than asset names: a slash or a file ending is refused here, though "ui/button" and
    // "level.01" pass as assets.
    for (const char* notAScene : {"../scenes/Level01", "/tmp/evil", "evil.json", "scenes/Level01", ""})
        EXPECT_FALSE(scene_limits::isSceneName(notAScene)) << notAScene;
}

class SceneNameFromAScript : public CoreWorld {};

TEST_F(SceneNameFromAScript, ThatLeadsToAFileIsRefusedAndTheSceneGoesOn) {
    // Lies directly in the assets folder, where "../outside" would lead from the scenes folder, so
    // a loader that followed the name would find a real scene with an Intruder in it.
    assets.write("outside.json", R"({"objects": [{"name": "Intruder"}]})");
    load({{"scene", "Calm"}, {"objects", {{{"name", "Keeper"}}}}});
    world().loadScene("../outside");
    // The request itself does not throw; the refusal surfaces in the frame that carries it out.
    EXPECT_THROW(frames(1), SceneError);
    EXPECT_EQ(world().activeSceneName(), "Calm");
    EXPECT_EQ(world().findByName("Intruder"), nullptr);
}

} // namespace
} // namespace starhop::core_test
