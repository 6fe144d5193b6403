// The switch: touched by the character it takes its touched colour at once, half a second later
// lowers its false flags on its first object and raises one flag on each object, then ignores
// touches for 10 s. A raised boss-level flag holds it at its base colour, frame after frame.
#include "HazardScene.hpp"

#include "game/bosses/Zorv_ScirptBoss.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/SceneError.hpp"
#include "platform/core/anim/Animator.hpp"

#include <gtest/gtest.h>

namespace starhop::hazardtest {
namespace {

// The same grey as the lamp's "#c8c8c8ff" (c8 is 200), so it means the switch has not tinted the
// lamp. The three colours differ, which lets a test tell the states apart.
constexpr draw::Color kSceneTint{200, 200, 200, 255};
constexpr draw::Color kTouched{23, 55, 251, 255};
constexpr draw::Color kBase{250, 36, 22, 255};
constexpr int kHalfSecond = kFramesPerSecond / 2;
constexpr int kLock = 10 * kFramesPerSecond;

// A flag's state as the two doors' state machine reads them: both know X, Y, P and Q.
const json kDoorAnimation = {{"states",
                              {{{"name", "Open"}, {"when", {{"X", true}}}},
                               {{"name", "Other"}, {"when", {{"Y", true}, {"P", true}, {"Q", true}}}},
                               {{"name", "Shut"}}}}};

// The switch refers to a door by id and the tests look it up by name, so both are the same. The
// controller name must match the one loadSwitchLevel registers.
json door(const std::string& id) {
    return {{"id", id}, {"name", id}, {"components", {{{"type", "Animator"}, {"controller", "test_door"}}}}};
}

json lamp() {
    return {{"id", "lamp"},
            {"name", "Lamp"},
            {"components", {{{"type", "SpriteRenderer"}, {"sprite", "crate"}, {"color", "#c8c8c8ff"}}}}};
}

// By default doorA is paired with X and doorB with Y by position, while P and Q both go to doorA.
// The given fields override these defaults.
json switchWith(const json& fields) {
    json script = {{"type", "Zorv_Open"},
                   {"anim_objects", {"doorA", "doorB"}},
                   {"name_anim_bool", {"X", "Y"}},
                   {"name_anim_bool_false", {"P", "Q"}},
                   {"colorObject", "lamp"}};
    // Replaces whole entries rather than merging lists: passing {"X"} for name_anim_bool leaves
    // one flag for two objects. The argument must be an object, as update throws on null, hence
    // the json::object() default in loadSwitchLevel.
    script.update(fields);
    return {{"name", "Switch"},
            {"layer", "Trigger"},
            {"position", {0, 0}},
            {"components", {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1, 1}}}, script}}};
}

// The hero starts 10 units from the 1 by 1 trigger, so nothing touches the switch until a test
// moves it.
void loadSwitchLevel(HazardScene& scene, const json& fields = json::object()) {
    scene.addAnimation("test_door", kDoorAnimation);
    scene.load({lamp(), door("doorA"), door("doorB"), switchWith(fields), hero(10.0f, 0.0f)});
}

Animator& animatorOf(HazardScene& scene, const std::string& name) {
    return scene.script<Animator>(name);
}
draw::Color lampColour(HazardScene& scene) {
    return scene.script<SpriteRenderer>("Lamp").color;
}

// Steps the character onto the switch and back off once the touch has been seen.
void touch(HazardScene& scene) {
    // Uses up two frames, which the callers' timings have to allow for. The move away is not
    // followed by a frame here, so a test that touches twice steps frames in between for the hero
    // to be seen leaving.
    scene.moveTo("Hero", {0.0f, 0.0f});
    scene.frames(2);
    scene.moveTo("Hero", {10.0f, 0.0f});
}

// Counts over the whole log, not one frame, so a second start shows as 2 rather than 1.
int animOnStarts(const HazardScene& scene) {
    int count = 0;
    for (const LoggedEvent& e : scene.eventsOf("sequence"))
        if (e.detail["name"] == "AnimOn") ++count;
    return count;
}

TEST(Switch, TakesItsColourAtOnceAndSetsTheFlagsHalfASecondLater) {
    HazardScene scene;
    loadSwitchLevel(scene);
    // The flags begin raised so that lowering them can be seen. P is raised on doorB too, to show
    // that it is left alone there.
    animatorOf(scene, "doorA").SetBool("P", true);
    animatorOf(scene, "doorA").SetBool("Q", true);
    animatorOf(scene, "doorB").SetBool("P", true);
    EXPECT_TRUE(lampColour(scene) == kSceneTint);

    scene.moveTo("Hero", {0.0f, 0.0f});
    // The exact frame of contact is not assumed: up to four frames are run, stopping at the one
    // that logs the sequence, and the half second is counted from there. Zero means no touch was
    // seen.
    long touched = 0;
    for (int i = 0; i < 4 && !touched; ++i) {
        scene.frame();
        if (animOnStarts(scene) > 0) touched = scene.frameNumber();
    }
    ASSERT_NE(touched, 0);
    EXPECT_TRUE(lampColour(scene) == kTouched);
    scene.frames(kHalfSecond - 1);
    EXPECT_FALSE(animatorOf(scene, "doorA").GetBool("X")) << "not before half a second";
    scene.frame();
    Animator& a = animatorOf(scene, "doorA");
    Animator& b = animatorOf(scene, "doorB");
    EXPECT_FALSE(a.GetBool("P"));
    EXPECT_FALSE(a.GetBool("Q"));
    EXPECT_TRUE(a.GetBool("X"));
    EXPECT_TRUE(b.GetBool("Y"));
    EXPECT_TRUE(b.GetBool("P")) << "every false flag goes to the first object only";
    EXPECT_FALSE(b.GetBool("X"));
}

TEST(Switch, RaisesAfterLoweringSoAFlagNamedInBothListsEndsUp) {
    HazardScene scene;
    // X is now both lowered and raised on doorA. Lowering last would leave it down, so the final
    // state proves the order.
    loadSwitchLevel(scene, {{"name_anim_bool_false", {"X"}}});
    touch(scene);
    scene.frames(kHalfSecond + 1);
    EXPECT_TRUE(animatorOf(scene, "doorA").GetBool("X"));
}

TEST(Switch, IgnoresTouchesForTenSecondsAfterItHasWorked) {
    HazardScene scene;
    loadSwitchLevel(scene);
    touch(scene);
    scene.frames(kHalfSecond + 2);
    EXPECT_FALSE(scene.script<BoxCollider2D>("Switch").enabled());
    touch(scene);
    // Brings the next touch to about 6 s into the 10 s lock. The later wait adds the other 4 s,
    // and the frames spent in between carry the test just past the end.
    scene.frames(kLock - 4 * kFramesPerSecond);
    touch(scene);
    EXPECT_EQ(animOnStarts(scene), 1) << "touches during the lock are not seen";

    scene.frames(4 * kFramesPerSecond);
    EXPECT_TRUE(scene.script<BoxCollider2D>("Switch").enabled());
    touch(scene);
    EXPECT_EQ(animOnStarts(scene), 2) << "it works again after the lock";
}

TEST(Switch, ASecondTouchInTheFirstHalfSecondRunsASecondSequenceToItsEnd) {
    HazardScene scene;
    loadSwitchLevel(scene);
    touch(scene);
    // The second touch begins six frames after the first, two inside touch() and four here, well
    // before the first sequence switches the collider off.
    scene.frames(4);
    touch(scene);
    EXPECT_EQ(animOnStarts(scene), 2);
    scene.frames(kHalfSecond);
    // The first sequence switches the collider off; the second one does so again, and each turns
    // it back on 10 s after its own half second.
    EXPECT_FALSE(scene.script<BoxCollider2D>("Switch").enabled());
    // The sequences end about six frames apart, so a full lock from here covers the later one as
    // well.
    scene.frames(kLock);
    EXPECT_TRUE(scene.script<BoxCollider2D>("Switch").enabled());
}

TEST(Switch, IgnoresEverythingButTheCharacter) {
    HazardScene scene;
    loadSwitchLevel(scene);
    // Only the tag changes; body, layer and path stay the same, so the tag alone decides whether a
    // touch counts.
    scene.object("Hero").setTag("LegsCollider");
    touch(scene);
    scene.frames(kHalfSecond + 2);
    EXPECT_EQ(animOnStarts(scene), 0);
    EXPECT_TRUE(lampColour(scene) == kSceneTint);
}

TEST(Switch, IsHeldAtItsBaseColourWhileABossFlagIsUpButStillWorks) {
    // Each flag is tried alone in a fresh scene. They are statics that outlive the scene, so each
    // pass lowers its own before the next begins.
    for (bool* flag : {&Zorv_ScirptBoss::SwapColor, &Zorv_ScirptBoss::DeadPlayerBossLevel}) {
        HazardScene scene;
        *flag = true; // left raised by a boss level before this one loaded
        loadSwitchLevel(scene);
        scene.frame();
        EXPECT_TRUE(lampColour(scene) == kBase) << "from its first frame";
        touch(scene);
        EXPECT_TRUE(lampColour(scene) == kBase) << "the touched colour does not show";
        scene.frames(kHalfSecond + 1);
        EXPECT_TRUE(animatorOf(scene, "doorA").GetBool("X"));
        *flag = false;
    }
}

struct RefusedSwitch {
    const char* name;
    json fields;
    // The field the message must blame, which is not always the one overridden: pointing
    // anim_objects at the lamp is reported against name_anim_bool.
    const char* field;
    const char* words;
};

class SwitchRefusal : public ::testing::TestWithParam<RefusedSwitch> {};

TEST_P(SwitchRefusal, NamesTheFileTheObjectAndTheField) {
    HazardScene scene;
    try {
        loadSwitchLevel(scene, GetParam().fields);
        // Reached only when loading did not throw. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "the level loaded";
    } catch (const SceneError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("hazards1.json"), std::string::npos) << message;
        EXPECT_NE(message.find("object \"Switch\""), std::string::npos) << message;
        // The closing quote matters: name_anim_bool is the start of name_anim_bool_false, so
        // without it a message blaming the longer field would pass for the shorter.
        EXPECT_NE(message.find(std::string("field \"Zorv_Open.") + GetParam().field + "\""),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(GetParam().words), std::string::npos) << message;
    }
}

// Each case breaks one rule and keeps the others. "Shut" is a state of the doors' animation but
// not a flag. With no objects, name_anim_bool is emptied too so that the counts still agree,
// leaving the default P and Q without a first object to be lowered on. doorA has an Animator but
// no sprite to tint.
INSTANTIATE_TEST_SUITE_P(
    BadSwitches, SwitchRefusal,
    ::testing::Values(
        RefusedSwitch{
            "FewerFlagsThanObjects", {{"name_anim_bool", {"X"}}}, "name_anim_bool", "has 1 flags for the 2"},
        RefusedSwitch{"UnknownFlag", {{"name_anim_bool", {"X", "Opne"}}}, "name_anim_bool", "\"Opne\""},
        RefusedSwitch{"UnknownFalseFlag",
                      {{"name_anim_bool_false", {"P", "Shut"}}},
                      "name_anim_bool_false",
                      "\"Shut\""},
        RefusedSwitch{"ObjectWithoutAnimation",
                      {{"anim_objects", {"doorA", "lamp"}}},
                      "name_anim_bool",
                      "no animation state machine"},
        RefusedSwitch{"FalseFlagsWithNoObjects",
                      {{"anim_objects", json::array()}, {"name_anim_bool", json::array()}},
                      "name_anim_bool_false",
                      "empty"},
        RefusedSwitch{"NothingToTint", {{"colorObject", "doorA"}}, "colorObject", "sprite"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::hazardtest
