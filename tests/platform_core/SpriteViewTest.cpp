// A sprite far out of view is passed over on what it kept of its placement: whatever brings it into
// view (moving it or a parent, growing it, scaling it, hanging it under another object) shows it on
// the very next drawn frame, and moving it away leaves it out again.
#include "CoreWorld.hpp"

#include "platform/core/Rendering.hpp"
#include "platform/draw/DrawList.hpp"

#include <algorithm>
#include <functional>

namespace starhop::core_test {
namespace {

using nlohmann::json;

json sprite(const char* name) {
    return {{"type", "SpriteRenderer"}, {"sprite", name}, {"size", {1, 1}}};
}

struct ViewChange {
    const char* name;
    bool startsInView;
    std::function<void(GameObject& mark, GameObject& carrier, GameObject& origin)> change;
    bool endsInView;
};

class SpriteView : public CoreWorld, public testing::WithParamInterface<ViewChange> {
protected:
    bool markDrawn() {
        draw::DrawList list;
        world().buildDrawList(list);
        return std::any_of(list.world.begin(), list.world.end(),
                           [](const draw::WorldSprite& s) { return s.sprite == "mark"; });
    }
};

TEST_P(SpriteView, ShowsOnTheNextFrameWhateverMovedIt) {
    const ViewChange& c = GetParam();
    assets.addSprite("mark");
    load({{"objects",
           {{{"name", "Eye"}, {"position", {0, 0, -10}}, {"components", {{{"type", "Camera"}}}}},
            {{"name", "Origin"}, {"position", {0, 0}}},
            {{"name", "Carrier"},
             {"position", {c.startsInView ? 0 : 60, 0}},
             {"children", {{{"name", "Mark"}, {"components", {sprite("mark")}}}}}}}}});
    frames(2);
    ASSERT_EQ(markDrawn(), c.startsInView);

    c.change(object("Mark"), object("Carrier"), object("Origin"));
    frames(1);
    EXPECT_EQ(markDrawn(), c.endsInView);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SpriteView,
    testing::Values(
        ViewChange{"MovedItself", false,
                   [](GameObject& m, GameObject&, GameObject&) { m.transform().setPosition({}); }, true},
        ViewChange{"ParentMoved", false,
                   [](GameObject&, GameObject& carrier, GameObject&) { carrier.transform().setPosition({}); },
                   true},
        ViewChange{"GrewIntoView", false,
                   [](GameObject& m, GameObject&, GameObject&) {
                       m.getComponent<SpriteRenderer>()->setSize({130, 1});
                   },
                   true},
        ViewChange{"ScaledIntoView", false,
                   [](GameObject& m, GameObject&, GameObject&) {
                       m.transform().setLocalScale({130, 1, 1});
                   },
                   true},
        ViewChange{"HungUnderAnotherObject", false,
                   [](GameObject& m, GameObject&, GameObject& origin) {
                       m.transform().setParent(&origin.transform(), false);
                   },
                   true},
        ViewChange{"MovedAway", true,
                   [](GameObject&, GameObject& carrier, GameObject&) {
                       carrier.transform().setPosition({60, 0, 0});
                   },
                   false}),
    [](const testing::TestParamInfo<ViewChange>& info) { return std::string(info.param.name); });

// Only the parent turns: the mark, hung well out to its side, swings into the view and out again.
TEST_F(SpriteView, TurningParentSwingsItIntoView) {
    assets.addSprite("mark");
    load({{"objects",
           {{{"name", "Eye"}, {"position", {0, 0, -10}}, {"components", {{{"type", "Camera"}}}}},
            {{"name", "Wheel"},
             {"position", {40, 0}},
             {"children", {{{"name", "Mark"}, {"position", {40, 0}}, {"components", {sprite("mark")}}}}}}}}});
    frames(2);
    ASSERT_FALSE(markDrawn());
    object("Wheel").transform().rotateSelf({0, 0, 180});
    frames(1);
    EXPECT_TRUE(markDrawn());
    object("Wheel").transform().rotateSelf({0, 0, 180});
    frames(1);
    EXPECT_FALSE(markDrawn());
}

// Sprites far apart across a wide view, and one that moves across it, are listed in the order their
// objects joined the scene, and a destroyed one is gone from the next frame.
TEST_F(SpriteView, ListedInSceneOrderWhereverTheyAre) {
    for (const char* name : {"a", "b", "c", "d"}) assets.addSprite(name);
    load({{"objects",
           {{{"name", "Eye"},
             {"position", {0, 0, -10}},
             {"components", {{{"type", "Camera"}, {"orthographicSize", 30}}}}},
            {{"name", "A"}, {"position", {35, 0}}, {"components", {sprite("a")}}},
            {{"name", "B"}, {"position", {-35, 10}}, {"components", {sprite("b")}}},
            {{"name", "C"}, {"position", {0, -10}}, {"components", {sprite("c")}}},
            {{"name", "D"}, {"position", {17, 0}}, {"components", {sprite("d")}}}}}});
    auto drawn = [&] {
        draw::DrawList list;
        world().buildDrawList(list);
        std::string names;
        for (const draw::WorldSprite& s : list.world) names += s.sprite;
        return names;
    };
    frames(1);
    EXPECT_EQ(drawn(), "abcd");
    object("A").transform().setPosition({-40, -5, 0});
    frames(1);
    EXPECT_EQ(drawn(), "abcd");
    world().destroy(&object("C"));
    frames(1);
    EXPECT_EQ(drawn(), "abd");
}

} // namespace
} // namespace starhop::core_test
