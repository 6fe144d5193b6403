// Destruction asked for during a frame takes effect when the frame ends: until then the object (and
// its children) can still be found and used; afterwards they are gone and every weak reference to
// them, or to their components, reads as empty.
#include "CoreWorld.hpp"

#include "platform/core/EventLog.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

class DestroyAtFrameEnd : public CoreWorld {
protected:
    DestroyAtFrameEnd() {
        // The reaper comes first, so the doomed object's own update runs after it asked for its end.
        load({{"objects",
               {{{"name", "Reaper"}, {"components", {{{"type", "ScriptedProbe"}}}}},
                {{"name", "Doomed"},
                 {"components", {{{"type", "LifecycleProbe"}}}},
                 {"children", {{{"name", "DoomedChild"}, {"components", {{{"type", "LifecycleProbe"}}}}}}}},
                {{"name", "Bystander"}, {"components", {{{"type", "LifecycleProbe"}}}}}}}});
        frames(1);
    }
};

TEST_F(DestroyAtFrameEnd, ObjectStaysFindableAndUsableUntilTheFrameEnds) {
    bool foundAfterDestroy = false, childFoundAfterDestroy = false;
    long destroyFrame = 0;
    component<ScriptedProbe>("Reaper").onUpdate = [&](World& w) {
        if (destroyFrame) return;
        destroyFrame = w.frameCount();
        GameObject* doomed = w.findByName("Doomed");
        w.destroy(doomed);
        // Still there and still movable in the frame that asked for its end.
        foundAfterDestroy = w.findByName("Doomed") == doomed && doomed->destroyRequested();
        childFoundAfterDestroy = w.findByName("DoomedChild") != nullptr;
        doomed->transform().setPosition({4, 2, 0});
    };
    frames(1);

    EXPECT_TRUE(foundAfterDestroy);
    EXPECT_TRUE(childFoundAfterDestroy);
    EXPECT_EQ(Journal::framesOf("Doomed", "update").back(), destroyFrame) << "its update still ran that frame";
    EXPECT_EQ(Journal::framesOf("DoomedChild", "update").back(), destroyFrame);
    EXPECT_EQ(world().findByName("Doomed"), nullptr);
    EXPECT_EQ(world().findByName("DoomedChild"), nullptr) << "children go with their parent";
    EXPECT_NE(world().findByName("Bystander"), nullptr);

    frames(2);
    EXPECT_EQ(Journal::framesOf("Doomed", "update").back(), destroyFrame) << "no update after the frame ended";
    EXPECT_EQ(Journal::framesOf("Bystander", "update").back(), world().frameCount());
}

TEST_F(DestroyAtFrameEnd, WeakReferencesToTheObjectAndItsComponentsReadEmpty) {
    Ref<GameObject> doomed = &object("Doomed");
    Ref<GameObject> child = &object("DoomedChild");
    Ref<LifecycleProbe> probe = object("Doomed").getComponent<LifecycleProbe>();
    Ref<LifecycleProbe> childProbe = object("DoomedChild").getComponent<LifecycleProbe>();
    Ref<LifecycleProbe> bystanderProbe = object("Bystander").getComponent<LifecycleProbe>();
    ASSERT_TRUE(doomed && probe && childProbe);

    world().destroy(doomed.get());
    EXPECT_TRUE(doomed && probe) << "asked for, not done yet";
    frames(1);

    EXPECT_FALSE(doomed);
    EXPECT_EQ(doomed.get(), nullptr);
    EXPECT_FALSE(child);
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe.operator->(), nullptr);
    EXPECT_FALSE(childProbe);
    EXPECT_TRUE(bystanderProbe);
}

TEST_F(DestroyAtFrameEnd, DestroyingTwiceOrParentAndChildTogetherIsHarmless) {
    world().events().enabled = true;
    Ref<GameObject> doomed = &object("Doomed");
    Ref<GameObject> child = &object("DoomedChild");
    component<ScriptedProbe>("Reaper").onUpdate = [&](World& w) {
        // Stale references hand over nothing once the objects are gone.
        w.destroy(child.get());
        w.destroy(doomed.get());
        w.destroy(doomed.get());
        w.destroy(child.get());
    };
    frames(3);

    std::vector<std::string> destroyed;
    for (const auto& event : world().events().events())
        if (event.type == "destroy") destroyed.push_back(event.detail["name"]);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"DoomedChild", "Doomed"})) << "each object ends once";
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(child);
    EXPECT_NE(world().findByName("Bystander"), nullptr);
}

// The tree as it stands when the frame ends is what goes: a rider that jumps off a platform in the
// frame the platform is destroyed lives on, and can still be destroyed later.
TEST_F(DestroyAtFrameEnd, ChildTakenOutBeforeTheFrameEndsLivesOnAndCanBeDestroyedLater) {
    GameObject& child = object("DoomedChild");
    world().destroy(&object("Doomed"));
    child.transform().setParent(nullptr);
    frames(1);

    ASSERT_EQ(world().findByName("DoomedChild"), &child);
    EXPECT_EQ(world().findByName("Doomed"), nullptr);
    EXPECT_FALSE(child.destroyRequested());
    world().destroy(&child);
    frames(1);
    EXPECT_EQ(world().findByName("DoomedChild"), nullptr);
}

// A copy made in the middle of a frame is set up at once, so its maker can use it straight away; its
// start and first update wait for the next frame.
TEST_F(DestroyAtFrameEnd, ObjectsCreatedDuringAFrameAwakeAtOnce) {
    assets.writeTemplate("Spark", {{"name", "Spark"},
                                   {"components", {{{"type", "LifecycleProbe"}}}},
                                   {"children", {{{"name", "Glow"}, {"components", {{{"type", "LifecycleProbe"}}}}}}}});
    const ObjectTemplate& spark = world().loadTemplate("Spark");
    bool awokenOnReturn = false, childAwokenOnReturn = false;
    long spawnFrame = 0;
    component<ScriptedProbe>("Reaper").onUpdate = [&](World& w) {
        if (spawnFrame) return;
        spawnFrame = w.frameCount();
        GameObject* copy = w.instantiate(spark, {3, 1, 0});
        awokenOnReturn = copy->getComponent<LifecycleProbe>()->awoken();
        childAwokenOnReturn = copy->findChild("Glow")->getComponent<LifecycleProbe>()->awoken();
    };
    frames(2);

    EXPECT_TRUE(awokenOnReturn);
    EXPECT_TRUE(childAwokenOnReturn);
    EXPECT_EQ(Journal::framesOf("Spark", "awake"), (std::vector<long>{spawnFrame}));
    EXPECT_EQ(Journal::framesOf("Spark", "start"), (std::vector<long>{spawnFrame + 1}));
    EXPECT_EQ(Journal::framesOf("Spark", "update").front(), spawnFrame + 1);
    EXPECT_EQ(Journal::framesOf("Glow", "start"), (std::vector<long>{spawnFrame + 1}));
}

} // namespace
} // namespace starhop::core_test
