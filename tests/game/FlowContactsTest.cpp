// The character's contacts that do not end the level: water kills only on the way out, a
// springboard throws the character straight up, a moving platform carries it while it stands on it.
#include "FlowScene.hpp"

#include "game/level/GameManager.hpp"
#include "platform/core/Physics2D.hpp"

#include <gtest/gtest.h>

namespace starhop::flowtest {
namespace {

// Bounded waits for something the physics brings about; a test that reaches the bound fails.
constexpr int kPatienceFrames = 300;

// The condition is checked before each frame, so one that already holds costs no frame, and it is
// checked again after the last one. It must therefore be repeatable without side effects. The game
// is left standing in the very frame that made it true, which lets a test read values that last a
// single frame.
template <class Condition> bool runUntil(FlowScene& play, Condition done) {
    for (int i = 0; i < kPatienceFrames && !done(); ++i)
        play.frame();
    return done();
}

// Counts over the scene's whole event log, so waiting for a count of 1 means waiting for the first
// such sound.
int soundsOf(const FlowScene& play, const std::string& clip) {
    int count = 0;
    for (const auto& sound : play.eventsOf("sound"))
        count += sound.detail["clip"] == clip ? 1 : 0;
    return count;
}

TEST(Water, KillsOnlyWhenTheCharacterComesOut) {
    FlowScene play;
    // The pool is centred on x = 10 and 3 wide, so it spans 8.5 to 11.5: the first move lands in
    // its middle, the second, to 14, clear of its right edge.
    json water = triggerZone("Pool", "Water", 10, 0.6f, 3, 3);
    water["layer"] = "Water";
    play.load(flowLevel("Level07", {water}));
    play.frames(5);

    play.moveCharacterTo({10, 0.6f});
    play.frames(play.framesIn(2.0));
    EXPECT_EQ(GameManager::deaths, 0) << "being in the water is safe";
    ASSERT_NE(play.character(), nullptr);

    play.moveCharacterTo({14, 0.6f});
    play.frame();
    EXPECT_EQ(GameManager::deaths, 1);
    EXPECT_EQ(play.character(), nullptr);
    EXPECT_EQ(soundsOf(play, "dead"), 1);
    // Stops the test here when the count is wrong, because front() on an empty list is undefined.
    ASSERT_EQ(play.eventsOf("sequence").size(), 1u);
    EXPECT_EQ(play.eventsOf("sequence").front().detail["name"], "DeadRestart");
}

TEST(Springboard, ThrowsTheRunningCharacterStraightUp) {
    FlowScene play;
    json springboard = {{"name", "Springboard"},
                        {"tag", "PlatformJump"},
                        {"layer", "Ground"},
                        {"position", {3, 0.2f}},
                        {"components", {{{"type", "BoxCollider2D"}, {"size", {1.5f, 0.4f}}}}}};
    play.load(flowLevel("Level07", {springboard}));
    // Running through the air, it comes down on top of the springboard.
    play.moveCharacterTo({1.5f, 3.0f});
    play.setJoystick(1.0f);
    ASSERT_TRUE(runUntil(play, [&] { return soundsOf(play, "jump") == 1; }));

    // Exact values can be compared because the wait stopped in the frame of the throw. The throw
    // replaces the whole velocity: the 5.5 of running is gone and does not add to the 30 upwards.
    EXPECT_EQ(play.body().velocity(), (Vec2{0.0f, 30.0f}));
    play.frame();
    EXPECT_EQ(play.body().velocity().x, 5.5f) << "running resumes at the next physics step";
    EXPECT_GT(play.body().velocity().y, 25.0f);
}

class MovingPlatform : public testing::Test {
protected:
    static constexpr Vec2 kPlatform{20.0f, 3.0f};

    // Takes the character's Euler angles in degrees as a list of x, y, z. They are set before the
    // drop from 2 above the platform's centre, so the landing meets them, and the wait ends once
    // the character is the platform's child.
    void load(const json& characterRotation) {
        json platform = {{"name", "Shuttle"},
                         {"tag", "PlatformMoving"},
                         {"layer", "Ground"},
                         {"position", {kPlatform.x, kPlatform.y}},
                         {"components", {{{"type", "BoxCollider2D"}, {"size", {4, 0.5f}}}}}};
        play.load(flowLevel("Level07", {platform}));
        play.character()->transform().setLocalEulerAngles({characterRotation[0].get<float>(),
                                                           characterRotation[1].get<float>(),
                                                           characterRotation[2].get<float>()});
        play.moveCharacterTo({kPlatform.x, kPlatform.y + 2.0f});
        ASSERT_TRUE(runUntil(play, [&] { return riding(); }));
    }

    bool riding() { return play.character()->transform().parent() == &shuttle().transform(); }
    GameObject& shuttle() { return *play.world().findByName("Shuttle"); }
    // Asks the physics world directly instead of the transform, so that tests can catch the two
    // drifting apart when the parent changes.
    Vec2 bodyPosition() {
        auto p = play.world().physics().position(play.body().bodyId());
        return {p.x, p.y};
    }
    Vec2 worldPosition() { return play.character()->transform().position().xy(); }

    FlowScene play;
};

TEST_F(MovingPlatform, LandingMakesTheCharacterARiderWhereItStands) {
    load({0, 0, 0});
    EXPECT_NEAR(worldPosition().x, bodyPosition().x, 1e-4f);
    EXPECT_NEAR(worldPosition().y, bodyPosition().y, 1e-4f);
    // The platform is 0.5 high, so its top is 0.25 above its centre, and the character's centre
    // rests 0.6 above that: 3 + 0.25 + 0.6 = 3.85.
    EXPECT_NEAR(worldPosition().y, kPlatform.y + 0.25f + 0.6f, 0.05f) << "on top of the platform";
}

TEST_F(MovingPlatform, LandingClearsATiltButKeepsTheFacing) {
    load({0, 180, 15});
    Vec3 angles = play.character()->transform().eulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 180.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
}

TEST_F(MovingPlatform, CarriesItsRider) {
    load({0, 0, 0});
    play.frames(10);
    Vec2 before = worldPosition();
    // Only the platform's transform is moved; the character gets its step of 1 through being the
    // platform's child.
    shuttle().transform().setPosition({kPlatform.x + 1.0f, kPlatform.y, 0.0f});
    play.frame();
    EXPECT_NEAR(worldPosition().x, before.x + 1.0f, 1e-3f);
    EXPECT_NEAR(worldPosition().y, before.y, 1e-2f);
    EXPECT_TRUE(riding());
}

TEST_F(MovingPlatform, JumpingOffLetsGo) {
    load({0, 0, 0});
    play.frames(10);
    play.press("ButtonJump");
    ASSERT_TRUE(runUntil(play, [&] { return !riding(); }));
    EXPECT_EQ(play.character()->transform().parent(), nullptr);
    EXPECT_NEAR(worldPosition().x, bodyPosition().x, 1e-4f);
    EXPECT_NEAR(worldPosition().y, bodyPosition().y, 1e-4f);
    // 0.85 is the resting height over the platform's centre, 0.25 + 0.6, so anything above it has
    // left the surface.
    EXPECT_GT(worldPosition().y, kPlatform.y + 0.85f) << "on the way up";
}

} // namespace
} // namespace starhop::flowtest
