// A teleport portal: the character goes at once and comes back 2 s later at the level's teleport
// destination, with the same controls and the clock running on; it is not a respawn point.
#include "FlowScene.hpp"

#include "game/level/GameManager.hpp"
#include "platform/core/Physics2D.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace starhop::flowtest {
namespace {

// Six units left of kStart and one unit wide, so it spans x from -6.5 to -5.5 and the character
// does not touch it until a test moves it there.
constexpr Vec2 kPortal{-6.0f, 0.6f};

class Teleport : public testing::Test {
protected:
    // Leaves every test in the frame of the portal contact. The 20 frames before it are 0.4 s at
    // 0.02 s each, time for the character to land. The frame count and the clock are read right
    // after the contact, and the tests measure from them.
    void SetUp() override {
        play.load(flowLevel(
            "Level07", {triggerZone("TeleportPortal", "Teleportation", kPortal.x, kPortal.y, 1, 2),
                        triggerZone("FarSpikes", "Obstaculo", kDestination.x + 4, kDestination.y, 1, 1)}));
        play.frames(20);
        play.moveCharacterTo(kPortal);
        play.frame();
        entered = play.world().frameCount();
        clockAtEntry = play.level().runClock();
    }

    // The target is counted from the entry, not from the last call, so calls with rising times add
    // up: 1.98 stops at frame 99 after entry and a following 2.0 runs just one more. A time
    // already passed runs nothing.
    void runUntil(double secondsAfterEntry) {
        while (play.world().frameCount() < entered + play.framesIn(secondsAfterEntry))
            play.frame();
    }

    FlowScene play;
    long entered = 0;
    float clockAtEntry = 0.0f;
};

TEST_F(Teleport, TheCharacterReappearsAtTheDestinationTwoSecondsLater) {
    EXPECT_EQ(play.character(), nullptr);
    // Besides the landing that the character makes when it first touches the ground.
    std::vector<std::string> clips;
    for (const auto& sound : play.eventsOf("sound"))
        if (sound.detail["clip"] != "land") clips.push_back(sound.detail["clip"]);
    EXPECT_EQ(clips, std::vector<std::string>{"portal"});

    // Checks at 0.98 and 1.0 are frames 49 and 50, which pins the switch to a single frame; 1.98
    // and 2.0 do the same for the return.
    runUntil(0.98);
    EXPECT_FALSE(GameManager::teleportation_state);
    runUntil(1.0);
    EXPECT_TRUE(GameManager::teleportation_state) << "the camera switches areas half way";
    runUntil(1.98);
    EXPECT_EQ(play.character(), nullptr);
    runUntil(2.0);
    ASSERT_NE(play.character(), nullptr);
    EXPECT_EQ(play.character()->transform().position().xy(), kDestination);
    EXPECT_EQ(play.createdIn(play.world().frameCount()),
              (std::vector<std::string>{kSparkleTemplate, "Player"}));

    EXPECT_EQ(GameManager::deaths, 0);
    EXPECT_NEAR(play.level().runClock(), clockAtEntry + 2.0f, 1e-3) << "the clock runs on";
    EXPECT_EQ(play.count("CanvasJoystickTag"), 1);
    // The count of one would also hold if the controls had been removed and made again. The log of
    // creations rules that out.
    for (const auto& created : play.eventsOf("create"))
        EXPECT_NE(created.detail["name"], "CanvasJoystick");
}

TEST_F(Teleport, TheKeptControlsDriveTheNewCharacter) {
    runUntil(2.0);
    play.frames(10);
    play.setJoystick(1.0f);
    play.frames(5);
    EXPECT_EQ(play.body().velocity().x, 5.5f);
    // The click takes effect at once, so the jump speed is read without running another frame.
    play.press("ButtonJump");
    EXPECT_EQ(play.body().velocity().y, 16.0f);
}

// The spikes stand at x = 44, four units past the destination, so arriving does not touch them.
// The death must clear the teleport flag, and the character must then return to kStart, not to the
// place it last appeared.
TEST_F(Teleport, ADeathAfterwardsReturnsTheCharacterToTheStart) {
    runUntil(2.5);
    play.moveCharacterTo({kDestination.x + 4, kDestination.y});
    play.frame();
    EXPECT_EQ(GameManager::deaths, 1);
    EXPECT_FALSE(GameManager::teleportation_state);

    play.frames(play.framesIn(3.0));
    ASSERT_NE(play.character(), nullptr);
    EXPECT_EQ(play.character()->transform().position().xy(), kStart);
    EXPECT_FALSE(GameManager::teleportation_state);
}

} // namespace
} // namespace starhop::flowtest
