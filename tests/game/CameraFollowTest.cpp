// The sideways camera: which goal it takes for the character's x (before and after the teleport),
// how it eases there, and where it goes when there is no character.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/camera/CameraEasing.hpp"
#include "game/camera/CameraFollow.hpp"
#include "game/level/GameManager.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace starhop::gametest {
namespace {

// The barrier and the final camera position differ on purpose: a character at x = 40 must send the
// camera to 42, so a goal that merely stopped at the barrier would fail the cases below.
constexpr float kBarrier = 40.0f;
constexpr float kFinalCamera = 42.0f;
// The teleport section is travelled towards smaller x. Past the base means x above 120, and beyond
// the barrier means x at or below 90, where the camera goes to 85. The height 8 of the resting
// place is also the camera's height throughout the section.
const Vec3 kTeleportRest{100.0f, 8.0f, -10.0f};
constexpr float kTeleportBase = 120.0f;
constexpr float kTeleportBarrier = 90.0f;
constexpr float kTeleportFinal = 85.0f;

// Fills in the limits on a camera built directly, without a scene. cameraScene gives the same
// values through JSON, so a limit added here has to be added there too.
void describeLevel(CameraFollow& camera) {
    camera.posBarreiraFinal = kBarrier;
    camera.posCameraFinal = kFinalCamera;
    camera.posTeleportation = kTeleportRest;
    camera.posTeleportationBase = kTeleportBase;
    camera.posTeleportationBarreira = kTeleportBarrier;
    camera.posCameraFinalTeleportation = kTeleportFinal;
}

// An empty goal means that the camera has nowhere to go and stays where it is, which is different
// from a goal at the origin.
struct GoalCase {
    const char* name;
    float characterX;
    bool teleported;
    std::optional<Vec3> goal;

    // GoogleTest finds this friend through the argument's type and prints the case name in a
    // failure, instead of the bytes of the struct.
    friend void PrintTo(const GoalCase& c, std::ostream* out) { *out << c.name; }
};

class CameraGoal : public testing::TestWithParam<GoalCase> {};

TEST_P(CameraGoal, FollowsTheCharacterBetweenTheBarriers) {
    CameraFollow camera;
    describeLevel(camera);
    // The comparison is exact. An expected nullopt matches only an empty result, so a goal equal
    // to the camera's present place would not pass for it.
    EXPECT_EQ(camera.goalFor(GetParam().characterX, GetParam().teleported), GetParam().goal);
}

// Start and base are exclusive on both sides: exactly 0, or exactly 120 once teleported, yields no
// goal. The barriers are inclusive: 40 already gives 42, and 90 already gives 85. Between the
// limits the goal takes the character's own x, as with 12.5 or 105.
INSTANTIATE_TEST_SUITE_P(
    Camera, CameraGoal,
    testing::Values(
        GoalCase{"behindTheStart", -3.0f, false, Vec3{0.0f, 0.0f, -10.0f}},
        GoalCase{"exactlyAtTheStart", 0.0f, false, std::nullopt},
        GoalCase{"justPastTheStart", 0.01f, false, Vec3{0.01f, 0.0f, -10.0f}},
        GoalCase{"midLevel", 12.5f, false, Vec3{12.5f, 0.0f, -10.0f}},
        GoalCase{"atTheEndBarrier", kBarrier, false, Vec3{kFinalCamera, 0.0f, -10.0f}},
        GoalCase{"beyondTheEndBarrier", 55.0f, false, Vec3{kFinalCamera, 0.0f, -10.0f}},
        GoalCase{"teleportedPastTheBase", 130.0f, true, kTeleportRest},
        GoalCase{"teleportedAtTheBase", kTeleportBase, true, std::nullopt},
        GoalCase{"teleportedInTheSection", 105.0f, true, Vec3{105.0f, 8.0f, -10.0f}},
        GoalCase{"teleportedAtTheSectionBarrier", kTeleportBarrier, true, Vec3{kTeleportFinal, 8.0f, -10.0f}},
        GoalCase{"teleportedBeyondTheSectionBarrier", 70.0f, true, Vec3{kTeleportFinal, 8.0f, -10.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The share of the way covered in one step is dt * smooth. For example 0.02 * 5 = 0.1, which takes
// (0, 0) towards (10, 4) as far as (1, 0.4).
struct EaseCase {
    const char* name;
    float dt;
    float smooth;
    Vec3 from;
    Vec3 goal;
    Vec3 reached;

    friend void PrintTo(const EaseCase& c, std::ostream* out) { *out << c.name; }
};

class CameraEase : public testing::TestWithParam<EaseCase> {};

TEST_P(CameraEase, CoversItsShareOfTheWay) {
    const EaseCase& c = GetParam();
    Vec3 at = easeToward(c.from, c.goal, c.dt, c.smooth);
    // A partial step goes through rounded float arithmetic, so each coordinate is compared within
    // a few units in the last place.
    EXPECT_FLOAT_EQ(at.x, c.reached.x);
    EXPECT_FLOAT_EQ(at.y, c.reached.y);
    EXPECT_FLOAT_EQ(at.z, c.reached.z);
}

TEST_P(CameraEase, NoStepOvershootsOrMissesWhenItShouldLand) {
    const EaseCase& c = GetParam();
    Vec3 at = easeToward(c.from, c.goal, c.dt, c.smooth);
    // From a share of 1 upwards the result must equal the goal exactly. Computing from + (goal -
    // from) in floats can miss it by a rounding error, and a share of 2 would carry the camera as
    // far past the goal as it started before it.
    if (c.dt * c.smooth >= 1.0f) {
        EXPECT_EQ(at, c.goal);
    }
    // With no time passed the share is 0 whatever the rate, even at 1000, and the starting point
    // must come back bit for bit. Shares strictly between 0 and 1 are checked by the test above
    // alone.
    if (c.dt == 0.0f) {
        EXPECT_EQ(at, c.from);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraEase,
    testing::Values(
        EaseCase{"tenthOfTheWay", 0.02f, 5.0f, {0, 0, -10}, {10, 4, -10}, {1.0f, 0.4f, -10}},
        EaseCase{"halfTheWay", 0.1f, 5.0f, {2, 2, -10}, {4, 0, -10}, {3.0f, 1.0f, -10}},
        EaseCase{
            "exactlyAllTheWay", 0.1f, 10.0f, {0.77f, 2.17f, -10}, {14.3f, 60.5f, -10}, {14.3f, 60.5f, -10}},
        EaseCase{"slowFrameLands", 0.1f, 20.0f, {1.67f, -3, -10}, {44.0f, 0, -10}, {44.0f, 0, -10}},
        EaseCase{"stillFrame", 0.0f, 1000.0f, {0.77f, 1, -10}, {14.3f, 0, -10}, {0.77f, 1, -10}}),
    [](const auto& info) { return std::string(info.param.name); });

// A camera that covers the whole way in one 60 Hz frame, and a marker tagged as the character.
json cameraScene(float characterX, Vec3 cameraAt) {
    json camera = {{"name", "MainCamera"},
                   {"tag", "MainCamera"},
                   {"position", {cameraAt.x, cameraAt.y, cameraAt.z}},
                   {"components",
                    {{{"type", "Camera"}},
                     {{"type", "CameraFollow"},
                      {"smooth", 60},
                      {"posBarreiraFinal", kBarrier},
                      {"posCameraFinal", kFinalCamera},
                      {"posTeleportation", {kTeleportRest.x, kTeleportRest.y, kTeleportRest.z}},
                      {"posTeleportationBase", kTeleportBase},
                      {"posTeleportationBarreira", kTeleportBarrier},
                      {"posCameraFinalTeleportation", kTeleportFinal}}}}};
    // The marker stands at height 3, while the expected camera heights are 0 and 8, so a camera
    // that followed the character's y would fail.
    json marker = {{"name", "Runner"}, {"tag", "Player"}, {"position", {characterX, 3.0f}}};
    return scene("Level05", {camera, marker});
}

// The scene must hold an object tagged MainCamera, since the lookup result is used without a
// check.
Vec3 cameraPosition(GamePlay& play) {
    return play.world().findWithTag("MainCamera")->transform().position();
}

struct FollowCase {
    const char* name;
    float characterX;
    bool teleported;
    Vec3 cameraAfter;

    friend void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.name; }
};

// Lies off the goals of these cases in both x and y, so a camera that stayed cannot be mistaken
// for one that arrived.
const Vec3 kCameraStart{0.77f, 2.17f, -10.0f};

class CameraFollowing : public testing::TestWithParam<FollowCase> {};

TEST_P(CameraFollowing, FullShareFrameLandsOnTheGoal) {
    const FollowCase& c = GetParam();
    GamePlay play(0.0);
    play.load(cameraScene(c.characterX, kCameraStart));
    // This static outlives a single test, so each case assigns it, false included. It is set after
    // the load and before the frame that has to see it.
    GameManager::teleportation_state = c.teleported;
    play.world().runFrame(kPhoneFrame, {});
    EXPECT_EQ(cameraPosition(play), c.cameraAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraFollowing,
    testing::Values(FollowCase{"behindTheStart", -3.0f, false, {0.0f, 0.0f, -10.0f}},
                    FollowCase{"exactlyAtTheStartStays", 0.0f, false, kCameraStart},
                    FollowCase{"midLevel", 14.3f, false, {14.3f, 0.0f, -10.0f}},
                    FollowCase{"beyondTheEndBarrier", 47.0f, false, {kFinalCamera, 0.0f, -10.0f}},
                    FollowCase{"teleportedInTheSection", 104.3f, true, {104.3f, 8.0f, -10.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The character at 14.3 does give the camera a goal here; only the zero frame time keeps it in
// place.
TEST(Camera, StillFrameDoesNotMove) {
    GamePlay play(0.0);
    play.load(cameraScene(14.3f, kCameraStart));
    play.world().runFrame(0.0, {});
    EXPECT_EQ(cameraPosition(play), kCameraStart);
}

struct NoCharacterCase {
    const char* name;
    bool dead;
    bool teleported;
    bool goalReached;
    Vec3 cameraAfter;

    friend void PrintTo(const NoCharacterCase& c, std::ostream* out) { *out << c.name; }
};

class CameraWithoutCharacter : public testing::TestWithParam<NoCharacterCase> {};

TEST_P(CameraWithoutCharacter, EasesHomeOrRestsOverTheTeleportSection) {
    const NoCharacterCase& c = GetParam();
    GamePlay play(0.0);
    play.load(cameraScene(14.3f, kCameraStart));
    play.world().destroy(play.world().findWithTag("Player"));
    // This frame runs without the character before the flags are set. Its length is 0, so the
    // camera still stands at kCameraStart when the measured frame begins.
    play.world().runFrame(0.0, {});
    GameManager::dead_state = c.dead;
    GameManager::teleportation_state = c.teleported;
    CameraFollow::gameOverCamera = c.goalReached;
    play.world().runFrame(kPhoneFrame, {});
    EXPECT_EQ(cameraPosition(play), c.cameraAfter);
}

// The second and third rows differ only in goalReached, which shows that gameOverCamera holds the
// camera still even while the teleport flag is set.
INSTANTIATE_TEST_SUITE_P(
    Camera, CameraWithoutCharacter,
    testing::Values(NoCharacterCase{"deadEasesHome", true, false, false, {0.0f, 0.0f, -10.0f}},
                    NoCharacterCase{"teleportingRestsOverTheSection", false, true, false, kTeleportRest},
                    NoCharacterCase{"goalReachedStays", false, true, true, kCameraStart},
                    NoCharacterCase{"nothingHappeningStays", false, false, false, kCameraStart}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::gametest
