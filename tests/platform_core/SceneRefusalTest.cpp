// A broken scene file is refused as a whole: the message says which file, which object and which
// field is wrong and why, and the scene that was running goes on as if nothing happened.
#include "CoreWorld.hpp"

#include "platform/core/SceneError.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

// Loads a broken scene over a running one and checks both halves of a refusal: the exact message
// and the untouched world. The fixture writes its assets and starts the scene Calm before the test
// body runs, so the ids and counts taken there describe a scene already in motion. The probe on
// Keeper records its calls in the Journal, which afterwards shows whether the old scene still
// updates. The case builders at the end reduce a scene to the part that is wrong.
struct RefusalCase {
    const char* name;
    json scene;
    // Usually the scene itself, but a fault inside a template is reported against the template's
    // file.
    const char* file; // under the assets folder
    // The object's name, its id when the name is the broken value, or "grid" for a fault in the
    // grid.
    const char* object;
    const char* field;
    const char* problem;
};

class SceneRefusal : public CoreWorld, public testing::WithParamInterface<RefusalCase> {
protected:
    SceneRefusal() {
        assets.addSprite("grass");
        // The object is called Shard, unlike its file and the Enemy that uses it, so the message
        // shows which of the three is reported.
        assets.writeTemplate("Cracked", {{"name", "Shard"}, {"components", {{{"type", "Rigidbody2D"}, {"mass", true}}}}});
        load({{"scene", "Calm"}, {"objects", {{{"name", "Keeper"}, {"components", {{{"type", "LifecycleProbe"}}}}}}}});
        // Lets Keeper wake and update before the broken load, so the journal has entries to
        // compare with.
        frames(2);
    }
};

TEST_P(SceneRefusal, NamesFileObjectAndFieldAndKeepsTheRunningScene) {
    const RefusalCase& c = GetParam();
    // The id and the count are taken before the refused load and must be the same after it.
    const long sceneId = world().activeSceneId();
    const std::size_t objectCount = world().objects().size();
    const std::string path = assets.writeScene("Broken", c.scene);

    // Left empty when no error comes, which then fails the comparison with the expected text.
    std::string message;
    try {
        world().loadSceneNow(path);
    } catch (const SceneError& e) {
        message = e.what();
    }
    EXPECT_EQ(message, assets.dir() + "/" + c.file + ": object \"" + c.object + "\": field \"" + c.field +
                           "\": " + c.problem);

    EXPECT_EQ(world().activeSceneName(), "Calm");
    EXPECT_EQ(world().activeSceneId(), sceneId);
    EXPECT_EQ(world().objects().size(), objectCount);
    ASSERT_NE(world().findByName("Keeper"), nullptr);
    frames(1);
    // The last update on record must carry the number of the frame just run, which shows that
    // Keeper was updated after the refusal and not just before it.
    EXPECT_EQ(Journal::framesOf("Keeper", "update").back(), world().frameCount()) << "the old scene still runs";
    // A second awake would mean that Keeper had been started again instead of simply going on.
    EXPECT_EQ(Journal::count("Keeper", "awake"), 1);
}

// The inner braces turn the one object into the list that a scene expects.
json withObject(json object) { return {{"objects", {std::move(object)}}}; }
json withComponent(const char* objectName, json component) {
    return withObject({{"name", objectName}, {"components", {std::move(component)}}});
}

// An object is named by whatever can still be read: with a name of 5 the message uses the id
// "crate", and with an id of 7 it uses the name "Crate". Grid rows are counted from one, so the X
// in the single row is reported in row 1. An unknown template is blamed on "template" when the
// object itself uses it, and on "AimProbe.spawn" when a component's field refers to it.
INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, SceneRefusal,
    testing::Values(
        RefusalCase{"UnknownComponentType", withComponent("Box", {{"type", "Jetpack"}}), "scenes/Broken.json", "Box",
                    "components", "unknown component or script \"Jetpack\""},
        RefusalCase{"UnknownField", withComponent("Box", {{"type", "BoxCollider2D"}, {"sise", {1, 1}}}),
                    "scenes/Broken.json", "Box", "BoxCollider2D.sise", "unknown field"},
        RefusalCase{"WrongValueType", withComponent("Box", {{"type", "Rigidbody2D"}, {"mass", "heavy"}}),
                    "scenes/Broken.json", "Box", "Rigidbody2D.mass", "expected a number"},
        RefusalCase{"WrongVectorShape", withComponent("Box", {{"type", "BoxCollider2D"}, {"size", {1, 2, 3}}}),
                    "scenes/Broken.json", "Box", "BoxCollider2D.size", "expected [x, y]"},
        RefusalCase{"DanglingObjectReference", withComponent("Hunter", {{"type", "AimProbe"}, {"target", "ghost"}}),
                    "scenes/Broken.json", "Hunter", "AimProbe.target", "no object with id \"ghost\" in this file"},
        RefusalCase{"UnknownTemplateOfAnObject", withObject({{"name", "Enemy"}, {"template", "Dragon"}}),
                    "scenes/Broken.json", "Enemy", "template", "no template named \"Dragon\""},
        RefusalCase{"UnknownTemplateInAField", withComponent("Spawner", {{"type", "AimProbe"}, {"spawn", "Dragon"}}),
                    "scenes/Broken.json", "Spawner", "AimProbe.spawn", "no template named \"Dragon\""},
        RefusalCase{"BrokenTemplateNamesItsOwnFile", withObject({{"name", "Enemy"}, {"template", "Cracked"}}),
                    "templates/Cracked.json", "Shard", "Rigidbody2D.mass", "expected a number"},
        RefusalCase{"NameThatIsNotText", withObject({{"id", "crate"}, {"name", 5}}), "scenes/Broken.json", "crate",
                    "name", "expected a text"},
        RefusalCase{"IdThatIsNotText", withObject({{"id", 7}, {"name", "Crate"}}), "scenes/Broken.json", "Crate", "id",
                    "expected a text"},
        RefusalCase{"UnknownLayerOfAnObject", withObject({{"name", "Box"}, {"layer", "Lava"}}), "scenes/Broken.json",
                    "Box", "layer", "no layer named \"Lava\""},
        RefusalCase{"UnknownLayerInAMask", withComponent("Hunter", {{"type", "AimProbe"}, {"mask", {"Ground", "Lava"}}}),
                    "scenes/Broken.json", "Hunter", "AimProbe.mask", "no layer named \"Lava\""},
        RefusalCase{"GridCharacterMissingFromTheLegend",
                    {{"grid", {{"rows", {"#X#"}}, {"legend", {{"#", {{"solid", "grass"}}}}}}}}, "scenes/Broken.json",
                    "grid", "legend.X", "row 1 uses a character the legend lacks"},
        RefusalCase{"GridPlacingAnUnknownObject",
                    {{"grid", {{"rows", {"P##"}}, {"legend", {{"#", {{"solid", "grass"}}}, {"P", {{"place", "hero"}}}}}}}},
                    "scenes/Broken.json", "grid", "legend.P", "no object with id \"hero\" to place"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::core_test
