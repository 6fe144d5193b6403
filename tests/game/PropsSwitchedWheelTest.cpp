// A wheel whose rotators wait for a spin flag: it stands still until the character touches the
// switch that raises the flag, then the wheel turns at its rate and its seat, reading the wheel's
// flag, turns back against it and stays level. A spin flag nobody can raise is refused at load.
#include "HazardScene.hpp"

#include "platform/core/SceneError.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace starhop::hazardtest {
namespace {

// The extra keys are merged last, so one that is already in the base fields would replace it. An
// empty object adds nothing and leaves a rotator that waits for no flag.
json rotatorFields(const std::string& spinner, int speed, const json& extra) {
    json fields = {{"type", "Zorv_RotacaoScript"}, {"rotationManager", spinner}, {"speed", speed}};
    fields.update(extra);
    return fields;
}

// The seat is a child at local (3, 0), so under a wheel at (0, 5) it starts at world (3, 5). Its
// rate of -90 cancels the wheel's 90, which keeps its world angle at zero while it is carried
// round. Only the wheel's own flag fields come from the argument; the seat is always told to read
// "Spin" on the wheel.
json wheel(const json& wheelFlag) {
    return {
        {"id", "wheel"},
        {"name", "Wheel"},
        {"position", {0, 5}},
        {"components",
         {{{"type", "SpriteRenderer"}, {"sprite", "crate"}},
          {{"type", "Animator"}, {"controller", "wheel"}},
          rotatorFields("wheel", 90, wheelFlag)}},
        {"children",
         {{{"id", "seat"},
           {"name", "Seat"},
           {"position", {3, 0}},
           {"components", {rotatorFields("seat", -90, {{"spinFlag", "Spin"}, {"spinFlagOf", "wheel"}})}}}}}};
}

// The target is an object id, not a name. The two lists hold one entry each: the object to act on
// and the flag to raise on it.
json switchFor(const std::string& target) {
    return {{"id", "switch"},
            {"name", "Switch"},
            {"layer", "Trigger"},
            {"position", {0, 0}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", "switch"}},
              {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1, 1}}},
              {{"type", "Zorv_Open"},
               {"anim_objects", {target}},
               {"name_anim_bool", {"Spin"}},
               {"colorObject", "switch"}}}}};
}

// The hero starts ten units to the side of the switch's one-unit box, so nothing touches the
// switch until a test moves it.
void loadWheel(HazardScene& scene, const json& wheelFlag = {{"spinFlag", "Spin"}}) {
    scene.load({wheel(wheelFlag), switchFor("wheel"), hero(10.0f, 0.0f)});
}

// A turn by angle a takes the up vector to (-sin a, cos a), which is why x is negated: up (0, 1)
// reads 0 and up (-1, 0) reads 90. The result wraps at 180 degrees, so differences are only
// meaningful for small turns.
float degreesOf(HazardScene& scene, const std::string& name) {
    Vec3 up = scene.object(name).transform().up();
    return std::atan2(-up.x, up.y) * 180.0f / 3.14159265f;
}

TEST(SwitchedWheel, StandsStillUntilItsSwitchIsTouchedThenTurnsWithItsSeatLevel) {
    HazardScene scene;
    loadWheel(scene);
    // A wheel that ignored its flag would be half a turn round after these two seconds.
    scene.frames(2 * kFramesPerSecond);
    EXPECT_FLOAT_EQ(degreesOf(scene, "Wheel"), 0.0f) << "no touch, no turn";
    EXPECT_EQ(scene.object("Seat").transform().position(), (Vec3{3.0f, 5.0f, 0.0f}));

    // The touch lasts two frames and the hero then leaves, so the turning checked below cannot
    // depend on the switch being held.
    scene.moveTo("Hero", {0.0f, 0.0f});
    scene.frames(2);
    scene.moveTo("Hero", {10.0f, 0.0f});
    scene.frames(kFramesPerSecond / 2 + 4); // the switch's half-second delay, and a little more
    // The exact angle here depends on the frame in which the flag went up, so the later checks are
    // all relative to it.
    const float started = degreesOf(scene, "Wheel");
    EXPECT_GT(started, 0.0f) << "the flag is up: the wheel has begun to turn";

    scene.frames(kFramesPerSecond / 2);
    EXPECT_NEAR(degreesOf(scene, "Wheel") - started, 45.0f, 1e-3f) << "90 degrees a second";
    EXPECT_NEAR(degreesOf(scene, "Seat"), 0.0f, 1e-3f) << "the seat turns back against the wheel";
    // The seat circles the wheel's centre (0, 5) at radius 3. If the wheel stood at exactly 45
    // degrees, the seat would be near (2.12, 7.12).
    Vec3 seat = scene.object("Seat").transform().position();
    float angle = (started + 45.0f) * 3.14159265f / 180.0f;
    EXPECT_NEAR(seat.x, 3.0f * std::cos(angle), 1e-3f);
    EXPECT_NEAR(seat.y, 5.0f + 3.0f * std::sin(angle), 1e-3f);
}

TEST(SwitchedWheel, WithoutASpinFlagTheWheelTurnsFromTheStart) {
    HazardScene scene;
    // The empty object must be passed explicitly, because the default argument would make the
    // wheel wait for "Spin".
    loadWheel(scene, json::object());
    scene.frames(kFramesPerSecond);
    EXPECT_NEAR(degreesOf(scene, "Wheel"), 90.0f, 1e-3f);
}

// The field is the part after "Zorv_RotacaoScript." in the message, and the words are a fragment
// that must appear somewhere in it.
struct RefusedWheel {
    const char* name;
    json wheelFlag;
    const char* field;
    const char* words;
};

class SwitchedWheelRefusal : public testing::TestWithParam<RefusedWheel> {};

TEST_P(SwitchedWheelRefusal, NamesTheObjectTheFieldAndTheFlag) {
    HazardScene scene;
    try {
        loadWheel(scene, GetParam().wheelFlag);
        // Reached only when the load throws nothing. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "the level loaded";
    } catch (const SceneError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("object \"Wheel\""), std::string::npos) << message;
        EXPECT_NE(message.find(std::string("field \"Zorv_RotacaoScript.") + GetParam().field + "\""),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(GetParam().words), std::string::npos) << message;
    }
}

// The first case misspells the flag, and the second asks for a good flag on the switch, which has
// a sprite but no Animator. Both errors are reported against spinFlag, even though spinFlagOf
// picks the object in the second.
INSTANTIATE_TEST_SUITE_P(
    BadFlags, SwitchedWheelRefusal,
    testing::Values(RefusedWheel{"FlagTheAnimationLacks", {{"spinFlag", "Spn"}}, "spinFlag", "\"Spn\""},
                    RefusedWheel{"FlagOnAnObjectWithoutAnimation",
                                 {{"spinFlag", "Spin"}, {"spinFlagOf", "switch"}},
                                 "spinFlag",
                                 "no animation state machine"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::hazardtest
