// A collider changed while the game runs keeps its contacts: a crouching hero whose head leaves the
// water gets its trigger exit, while its feet stay on the ground with no second landing; a sinking
// platform turning into a trigger lets go of the hero standing on it, who then falls through it.
#include "ColliderParts.hpp"
#include "CoreWorld.hpp"

#include "platform/core/Physics2D.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

using Lines = std::vector<std::string>;

const json kGround = {{"name", "Ground"},
                      {"layer", "Ground"},
                      {"components", {{{"type", "BoxCollider2D"}, {"size", {10, 1}}}, kProbe}}};
// Standing 1.1 tall on the ground's top at y = 0.5.
const json kHero = {{"name", "Hero"},
                    {"layer", "Player"},
                    {"position", {0, 1.05}},
                    {"components",
                     {{{"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}},
                      {{"type", "BoxCollider2D"}, {"size", {0.7, 1.1}}},
                      kProbe}}};
// Covers the hero's head, from y = 1.3 up; a crouching hero's top is at 1.2.
const json kWater = {
    {"name", "Water"},
    {"layer", "Water"},
    {"position", {0, 1.6}},
    {"components", {{{"type", "BoxCollider2D"}, {"size", {2, 0.6}}, {"isTrigger", true}}, kProbe}}};
// Long enough for the hero to settle and fall asleep, so the change has to wake it.
constexpr int kSettleFrames = 120;
// At 60 frames a second and 50 physics steps, two frames always hold a step.
constexpr int kFramesForAStep = 2;

class ColliderReshape : public CoreWorld {
protected:
    // The character's crouch: the same width, shorter, lowered so the feet stay where they were.
    void crouch() { reshapeHero({0.7f, 0.7f}, {0, -0.2f}); }
    void standUp() { reshapeHero({0.7f, 1.1f}, {0, 0}); }

private:
    void reshapeHero(Vec2 size, Vec2 offset) {
        auto& box = component<BoxCollider2D>("Hero");
        box.size = size;
        box.offset = offset;
        box.refreshShape();
    }
};

TEST_F(ColliderReshape, CrouchingHeroLeavesTheWaterAndStandingUpEntersItAgain) {
    load({{"objects", {kGround, kHero, kWater}}});
    frames(kSettleFrames);
    ASSERT_EQ(Journal::count("Hero", "trigger enter Water"), 1);
    Journal::clear();

    crouch();
    frames(kFramesForAStep);
    EXPECT_EQ(Journal::of("Hero"), Lines{"trigger exit Water"});
    EXPECT_EQ(Journal::of("Water"), Lines{"trigger exit Hero"});

    standUp();
    frames(kFramesForAStep);
    EXPECT_EQ(Journal::of("Hero"), (Lines{"trigger exit Water", "trigger enter Water"}));
    EXPECT_TRUE(Journal::of("Ground").empty()) << "the feet never left the ground";
}

TEST_F(ColliderReshape, CrouchingOnTheGroundIsNoNewLanding) {
    load({{"objects", {kGround, kHero}}});
    frames(kSettleFrames);
    ASSERT_EQ(Journal::of("Hero"), Lines{"collision enter Ground"});
    Journal::clear();

    for (int i = 0; i < 3; ++i) {
        crouch();
        frames(kFramesForAStep);
        standUp();
        frames(kFramesForAStep);
    }
    crouch();
    frames(kSettleFrames);
    EXPECT_TRUE(Journal::of("Hero").empty());
    EXPECT_TRUE(Journal::of("Ground").empty());
    EXPECT_NEAR(object("Hero").transform().position().y, 1.05f, 0.02f) << "crouched feet rest on the ground";
}

// The sinking platform, a collider alone on a static body of its own or one on a kinematic body.
struct PlatformCase {
    const char* name;
    json components;
};

void PrintTo(const PlatformCase& c, std::ostream* out) {
    *out << c.name;
}

class PlatformTurningTrigger : public ColliderReshape, public testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformTurningTrigger, HeroOnItLeavesItAsGroundThenFallsThroughItAsATrigger) {
    json platform = {{"name", "Platform"}, {"layer", "Platform"}, {"components", GetParam().components}};
    platform["components"].push_back({{"type", "BoxCollider2D"}, {"size", {3, 1}}});
    platform["components"].push_back(kProbe);
    load({{"objects", {platform, kHero}}});
    frames(kSettleFrames);
    ASSERT_EQ(Journal::of("Hero"), Lines{"collision enter Platform"});
    Journal::clear();

    component<BoxCollider2D>("Platform").setTrigger(true);
    frames(kFramesForAStep);
    EXPECT_EQ(Journal::of("Hero"), (Lines{"collision exit Platform", "trigger enter Platform"}));
    EXPECT_EQ(Journal::of("Platform"), (Lines{"collision exit Hero", "trigger enter Hero"}));

    frames(kSettleFrames);
    EXPECT_EQ(Journal::of("Hero"),
              (Lines{"collision exit Platform", "trigger enter Platform", "trigger exit Platform"}));
    EXPECT_LT(object("Hero").transform().position().y, -1.0f) << "fell through the platform";
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, PlatformTurningTrigger,
    testing::Values(PlatformCase{"OwnStaticBody", json::array()},
                    PlatformCase{"KinematicBody",
                                 json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}}})}),
    [](const testing::TestParamInfo<PlatformCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::core_test
