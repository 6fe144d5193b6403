// A scene names an object inside a copy of a template by a path through the copy's id, as deep as the
// templates nest: "left/needle" is the object with id "needle" in the copy whose id is "left". Each
// copy's path leads into that copy only, and a path that leads nowhere is refused like any other
// dangling reference.
#include "CoreWorld.hpp"

#include "platform/core/SceneError.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

class TemplateIdPath : public CoreWorld {
protected:
    TemplateIdPath() {
        assets.writeTemplate("Gauge",
                             {{"name", "Gauge"}, {"children", {{{"id", "needle"}, {"name", "Needle"}}}}});
        assets.writeTemplate("Dashboard",
                             {{"name", "Dashboard"},
                              {"children",
                               {{{"id", "left"}, {"template", "Gauge"}, {"position", {-1, 0}}},
                                {{"id", "right"}, {"template", "Gauge"}, {"position", {1, 0}}}}}});
    }

    static json sceneOf(std::vector<json> objects) { return {{"objects", objects}}; }
    static json copyOf(const std::string& id, float x) {
        return {{"id", id}, {"template", "Dashboard"}, {"position", {x, 0.0f}}};
    }
    static json aimingAt(const std::string& path) {
        return {{"name", "Pointer"}, {"components", {{{"type", "AimProbe"}, {"target", path}}}}};
    }
    GameObject* target() { return component<AimProbe>("Pointer").target.get(); }
};

TEST_F(TemplateIdPath, LeadsIntoTheNamedCopyOfANestedTemplate) {
    load(sceneOf({copyOf("near", 0.0f), copyOf("far", 10.0f), aimingAt("far/right/needle")}));
    ASSERT_NE(target(), nullptr);
    EXPECT_EQ(target()->name(), "Needle");
    EXPECT_FLOAT_EQ(target()->transform().position().x, 11.0f) << "the right gauge of the far dashboard";
}

TEST_F(TemplateIdPath, ACopyInsideACopyIsReachedByItsOwnId) {
    load(sceneOf({copyOf("near", 0.0f), aimingAt("near/left")}));
    ASSERT_NE(target(), nullptr);
    EXPECT_EQ(target()->name(), "Gauge");
    EXPECT_FLOAT_EQ(target()->transform().position().x, -1.0f);
}

TEST_F(TemplateIdPath, APathIntoNothingIsRefused) {
    const std::string path =
        assets.writeScene("Broken", sceneOf({copyOf("near", 0.0f), aimingAt("near/middle/needle")}));
    try {
        world().loadSceneNow(path);
        FAIL() << "the scene loaded";
    } catch (const SceneError& e) {
        EXPECT_EQ(std::string(e.what()),
                  path + ": object \"Pointer\": field \"AimProbe.target\": no object with id "
                         "\"near/middle/needle\" in this file");
    }
}

} // namespace
} // namespace starhop::core_test
