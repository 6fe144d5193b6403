// The cameras of downward and upward levels: which goal they take for the character's height, that
// they always bring x back to 0, and that with no character they move only while the dead
// character is being replaced.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/camera/CameraFollowYAxis.hpp"
#include "game/camera/CameraFollowYTopAxis.hpp"
#include "game/level/GameManager.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace starhop::gametest {
namespace {

// A downward level starts a little below the origin, so the start limit and height 0 differ.
constexpr float kDownStart = -2.0f;
// The barrier is a height of the character, the next constant a height of the camera. They lie 3
// units apart, so that stopping at the barrier and going to the final position give different
// results.
constexpr float kDownBarrier = -60.0f;
constexpr float kDownFinalCamera = -63.0f;
// An upward level starts a little above the origin.
constexpr float kUpStart = 3.0f;
// Mirrors the downward limits with the signs turned: the barrier is reached from below, and the
// camera then goes 2 units higher, to 72.
constexpr float kUpBarrier = 70.0f;
constexpr float kUpFinalCamera = 72.0f;

// Picks the camera class under test as well as the limits: Down stands for CameraFollowYAxis, Up
// for CameraFollowYTopAxis.
enum class Direction { Down, Up };

// A template because the two camera classes are set up through fields of the same names. Renaming
// a field in just one of them stops this from compiling for that class.
template <class Camera> Camera describedCamera(float start, float barrier, float finalCamera) {
    Camera camera;
    camera.posInicial = start;
    camera.posBarreiraFinal = barrier;
    camera.posCameraFinal = finalCamera;
    return camera;
}

// Builds a new camera for each call, so no state passes from one case to the next, and hides the
// class behind the direction so that one table can serve both.
std::optional<Vec3> goalOf(Direction direction, float py) {
    if (direction == Direction::Down)
        return describedCamera<CameraFollowYAxis>(kDownStart, kDownBarrier, kDownFinalCamera).goalFor(py);
    return describedCamera<CameraFollowYTopAxis>(kUpStart, kUpBarrier, kUpFinalCamera).goalFor(py);
}

struct GoalCase {
    const char* name;
    Direction direction;
    float characterY;
    // Empty when the camera has no goal and must stay where it is.
    std::optional<Vec3> goal;

    friend void PrintTo(const GoalCase& c, std::ostream* out) { *out << c.name; }
};

class VerticalCameraGoal : public testing::TestWithParam<GoalCase> {};

TEST_P(VerticalCameraGoal, FollowsTheCharacterBetweenTheLimits) {
    EXPECT_EQ(goalOf(GetParam().direction, GetParam().characterY), GetParam().goal);
}

// The height is 0 and not the level's posInicial. With starts at -2 and 3, the cases can tell the
// two apart.
const Vec3 kHome{0.0f, 0.0f, -10.0f};

// The start is exclusive and the barrier inclusive in both directions. Downward, -1 is still above
// the start of -2 and gives height 0, -2 itself gives no goal, -2.5 is followed as it is, and -60
// already gives -63. Upward the comparisons turn round: 1.5 gives 0, 3 gives no goal, 3.5 is
// followed, and 70 gives 72.
INSTANTIATE_TEST_SUITE_P(
    Camera, VerticalCameraGoal,
    testing::Values(
        GoalCase{"downAboveTheStartEasesToZeroNotTheStart", Direction::Down, 1.0f, kHome},
        GoalCase{"downBetweenZeroAndTheStartEasesToZero", Direction::Down, -1.0f, kHome},
        GoalCase{"downExactlyAtTheStartStays", Direction::Down, kDownStart, std::nullopt},
        GoalCase{"downJustBelowTheStart", Direction::Down, -2.5f, Vec3{0.0f, -2.5f, -10.0f}},
        GoalCase{"downMidLevel", Direction::Down, -31.25f, Vec3{0.0f, -31.25f, -10.0f}},
        GoalCase{"downJustAboveTheBarrier", Direction::Down, -59.5f, Vec3{0.0f, -59.5f, -10.0f}},
        GoalCase{"downAtTheBarrier", Direction::Down, kDownBarrier, Vec3{0.0f, kDownFinalCamera, -10.0f}},
        GoalCase{"downBeyondTheBarrier", Direction::Down, -80.0f, Vec3{0.0f, kDownFinalCamera, -10.0f}},
        GoalCase{"upBelowTheStartEasesToZeroNotTheStart", Direction::Up, -4.0f, kHome},
        GoalCase{"upBetweenZeroAndTheStartEasesToZero", Direction::Up, 1.5f, kHome},
        GoalCase{"upExactlyAtTheStartStays", Direction::Up, kUpStart, std::nullopt},
        GoalCase{"upJustAboveTheStart", Direction::Up, 3.5f, Vec3{0.0f, 3.5f, -10.0f}},
        GoalCase{"upMidLevel", Direction::Up, 40.75f, Vec3{0.0f, 40.75f, -10.0f}},
        GoalCase{"upJustBelowTheBarrier", Direction::Up, 69.5f, Vec3{0.0f, 69.5f, -10.0f}},
        GoalCase{"upAtTheBarrier", Direction::Up, kUpBarrier, Vec3{0.0f, kUpFinalCamera, -10.0f}},
        GoalCase{"upBeyondTheBarrier", Direction::Up, 95.0f, Vec3{0.0f, kUpFinalCamera, -10.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The camera of a downward or upward level at cameraAt, with the level's limits; smooth, when given,
// replaces the default rate. A marker tagged as the character stands at height characterY.
json verticalScene(Direction direction, Vec3 cameraAt, float characterY, std::optional<float> smooth = {}) {
    bool down = direction == Direction::Down;
    // The keys of the limits are the same for both component types, so only the type name and the
    // values depend on the direction.
    json follow = {{"type", down ? "CameraFollowYAxis" : "CameraFollowYTopAxis"},
                   {"posInicial", down ? kDownStart : kUpStart},
                   {"posBarreiraFinal", down ? kDownBarrier : kUpBarrier},
                   {"posCameraFinal", down ? kDownFinalCamera : kUpFinalCamera}};
    // The key is left out altogether when no rate is given, so the component keeps its own
    // default. EasesAtTheDefaultRate depends on this.
    if (smooth) follow["smooth"] = *smooth;
    json camera = {{"name", "MainCamera"},
                   {"tag", "MainCamera"},
                   {"position", {cameraAt.x, cameraAt.y, cameraAt.z}},
                   {"components", {{{"type", "Camera"}}, follow}}};
    // The marker stands at x = 5 while the goals have x = 0, so a camera that followed the
    // character sideways would be caught.
    json marker = {{"name", "Runner"}, {"tag", "Player"}, {"position", {5.0f, characterY}}};
    return scene("Level21", {camera, marker});
}

// Covers the whole way in one 60 Hz frame.
constexpr float kLandingRate = 60.0f;
// Both x and y lie off the expected goals, so a landing has to correct both, and staying put is
// recognisable.
const Vec3 kCameraStart{3.3f, -7.7f, -10.0f};

// Needs a loaded scene with an object tagged MainCamera; the lookup result is used unchecked.
Vec3 cameraPosition(GamePlay& play) {
    return play.world().findWithTag("MainCamera")->transform().position();
}

struct FollowCase {
    const char* name;
    Direction direction;
    float characterY;
    Vec3 cameraAfter;

    friend void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.name; }
};

class VerticalCameraFollowing : public testing::TestWithParam<FollowCase> {};

TEST_P(VerticalCameraFollowing, FullShareFrameLandsOnTheGoal) {
    const FollowCase& c = GetParam();
    GamePlay play(0.0);
    play.load(verticalScene(c.direction, kCameraStart, c.characterY, kLandingRate));
    play.world().runFrame(kPhoneFrame, {});
    // Exact equality is possible because a share of the full way has to land on the goal itself,
    // with no rounding left over.
    EXPECT_EQ(cameraPosition(play), c.cameraAfter);
}

// At exactly the start height there is no goal at all, so x is not brought back either: the camera
// keeps its 3.3 as well as its -7.7.
INSTANTIATE_TEST_SUITE_P(
    Camera, VerticalCameraFollowing,
    testing::Values(FollowCase{"downAboveTheStart", Direction::Down, 4.0f, kHome},
                    FollowCase{"downExactlyAtTheStartStays", Direction::Down, kDownStart, kCameraStart},
                    FollowCase{"downMidLevel", Direction::Down, -20.5f, {0.0f, -20.5f, -10.0f}},
                    FollowCase{
                        "downBeyondTheBarrier", Direction::Down, -66.0f, {0.0f, kDownFinalCamera, -10.0f}},
                    FollowCase{"upBelowTheStart", Direction::Up, -1.0f, kHome},
                    FollowCase{"upExactlyAtTheStartStays", Direction::Up, kUpStart, kCameraStart},
                    FollowCase{"upMidLevel", Direction::Up, 20.5f, {0.0f, 20.5f, -10.0f}},
                    FollowCase{"upBeyondTheBarrier", Direction::Up, 71.0f, {0.0f, kUpFinalCamera, -10.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the direction alone, for behaviour that both cameras must share.
class VerticalCamera : public testing::TestWithParam<Direction> {};

TEST_P(VerticalCamera, EasesAtTheDefaultRate) {
    GamePlay play(0.0);
    // The goal is (0, +-24, -10) from (12, 0, -10); at 5 per second a 60 Hz frame covers a twelfth.
    const float deeper = GetParam() == Direction::Up ? 1.0f : -1.0f;
    // A height of 24 or -24 lies between the start and the barrier in its direction, so the goal
    // is the character's own height. No rate is passed, which leaves the default in force.
    play.load(verticalScene(GetParam(), {12.0f, 0.0f, -10.0f}, 24.0f * deeper));
    play.world().runFrame(kPhoneFrame, {});
    Vec3 at = cameraPosition(play);
    // One twelfth of the way from 12 to 0 is 1, which leaves 11. One twelfth of 24 is 2, with the
    // sign of the direction.
    EXPECT_FLOAT_EQ(at.x, 11.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f * deeper);
    EXPECT_FLOAT_EQ(at.z, -10.0f);
}

TEST_P(VerticalCamera, TargetIsTheCharacterOfThisFrameOnly) {
    GamePlay play(0.0);
    play.load(verticalScene(GetParam(), kCameraStart, 0.0f));
    // Looks the camera up anew at each call and tries the downward component first. If that is
    // absent the upward one must be there, since its pointer is used without a check.
    auto targetOf = [&play]() -> Transform* {
        GameObject* camera = play.world().findWithTag("MainCamera");
        if (auto* down = camera->getComponent<CameraFollowYAxis>()) return down->target;
        return camera->getComponent<CameraFollowYTopAxis>()->target;
    };
    // Kept from before the destroy, so that the first check can compare addresses. It is not used
    // again after being handed to destroy.
    GameObject* character = play.world().findWithTag("Player");
    play.world().runFrame(kPhoneFrame, {});
    EXPECT_EQ(targetOf(), &character->transform());

    // The target is looked at only after two frames, so the test requires that it is cleared by
    // then and leaves open in which of the two. A target left set would keep pointing at a
    // character that is gone.
    play.world().destroy(character);
    play.world().runFrame(kPhoneFrame, {});
    play.world().runFrame(kPhoneFrame, {});
    EXPECT_EQ(targetOf(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Camera, VerticalCamera, testing::Values(Direction::Down, Direction::Up),
                         [](const auto& info) {
                             // The generator supplies the suffix of the test name, which has to be
                             // unique within the suite and made of letters, digits or underscores.
                             return std::string(info.param == Direction::Down ? "down" : "up");
                         });

struct NoCharacterCase {
    const char* name;
    Direction direction;
    bool dead;
    bool teleported;
    Vec3 cameraAfter;

    friend void PrintTo(const NoCharacterCase& c, std::ostream* out) { *out << c.name; }
};

class VerticalCameraWithoutCharacter : public testing::TestWithParam<NoCharacterCase> {};

TEST_P(VerticalCameraWithoutCharacter, MovesOnlyWhileTheDeadCharacterIsReplaced) {
    const NoCharacterCase& c = GetParam();
    GamePlay play(0.0);
    // The height of -20.5 serves both directions because the character is destroyed before the
    // first frame runs.
    play.load(verticalScene(c.direction, kCameraStart, -20.5f, kLandingRate));
    play.world().destroy(play.world().findWithTag("Player"));
    // Runs one frame without the character before the flags are set; with a length of 0 it cannot
    // move the camera from its start.
    play.world().runFrame(0.0, {});
    // Both statics are assigned in each case, so nothing left by an earlier test decides the
    // result.
    GameManager::dead_state = c.dead;
    GameManager::teleportation_state = c.teleported;
    play.world().runFrame(kPhoneFrame, {});
    EXPECT_EQ(cameraPosition(play), c.cameraAfter);
}

// Only the dead flag moves these cameras. Teleporting alone leaves them in place, unlike the
// sideways camera, which has a resting place over its teleport section, and it does not change
// where a dead character's camera goes.
INSTANTIATE_TEST_SUITE_P(
    Camera, VerticalCameraWithoutCharacter,
    testing::Values(NoCharacterCase{"downDeadEasesHome", Direction::Down, true, false, kHome},
                    NoCharacterCase{"downDeadWhileTeleportedEasesHomeOnly", Direction::Down, true, true,
                                    kHome},
                    NoCharacterCase{"downTeleportingStays", Direction::Down, false, true, kCameraStart},
                    NoCharacterCase{"downNothingHappeningStays", Direction::Down, false, false, kCameraStart},
                    NoCharacterCase{"upDeadEasesHome", Direction::Up, true, false, kHome},
                    NoCharacterCase{"upDeadWhileTeleportedEasesHomeOnly", Direction::Up, true, true, kHome},
                    NoCharacterCase{"upTeleportingStays", Direction::Up, false, true, kCameraStart},
                    NoCharacterCase{"upNothingHappeningStays", Direction::Up, false, false, kCameraStart}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::gametest
