// The other trigger props: the portal's end effect (the goal portal then goes, a teleport portal
// stays), the block that breaks once under the character's legs, the landing sound on ground and
// moving platforms, and the water surface that scrolls with the game clock.
#include "HazardScene.hpp"

#include "platform/core/Rendering.hpp"
#include "platform/core/SceneError.hpp"

#include <gtest/gtest.h>

namespace starhop::hazardtest {
namespace {

// No position is given, so the portal sits at the origin, where the test also places its visitor.
json portal(const std::string& tag) {
    return {{"name", "Portal"},
            {"tag", tag},
            {"layer", "Trigger"},
            {"components",
             {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1, 2}}},
              {{"type", "Zorv_PortalScript"}, {"particle_end", "TestPortalEnd"}}}}};
}

// The last two fields are the expected outcome: whether the end effect appears, and whether the
// portal is still in the world afterwards.
struct PortalCase {
    const char* portalTag;
    const char* visitorTag;
    bool plays;
    bool stays;
};

class PortalEnd : public ::testing::TestWithParam<PortalCase> {};

TEST_P(PortalEnd, PlaysForTheCharacterAndOnlyTheGoalGoes) {
    HazardScene scene;
    scene.addTemplate("TestPortalEnd", plainTemplate("PortalEnd"));
    json visitor = hero(0.0f, 0.0f);
    visitor["tag"] = GetParam().visitorTag;
    scene.load({portal(GetParam().portalTag), visitor});
    scene.frames(3);
    // The visitor stays inside the portal for all three frames, so a count of one also shows that
    // the effect is not repeated while the touch lasts.
    EXPECT_EQ(scene.creationFrames("PortalEnd").size(), GetParam().plays ? 1u : 0u);
    EXPECT_EQ(scene.find("Portal") != nullptr, GetParam().stays);
}

// The tag on the portal decides whether it goes, and the tag on the visitor decides whether
// anything happens at all. The last row is a goal portal met by the legs, which neither plays nor
// removes it.
INSTANTIATE_TEST_SUITE_P(Visits, PortalEnd,
                         ::testing::Values(PortalCase{"Portal", "Player", true, false},
                                           PortalCase{"Portal", "DiePlayer", true, false},
                                           PortalCase{"Teleportation", "Player", true, true},
                                           PortalCase{"Teleportation", "DiePlayer", true, true},
                                           PortalCase{"Portal", "LegsCollider", false, true}),
                         [](const auto& info) {
                             return std::string(info.param.portalTag) + "Visited" + info.param.visitorTag;
                         });

// The trigger is 1.2 wide around a solid part of 1, so it sticks out 0.1 on each side and can be
// touched from outside the solid. The script finds its solid part by the child's id, "solid",
// while the tests look it up by its name, "Solid".
json block() {
    return {{"name", "Block"},
            {"layer", "Trigger"},
            {"components",
             {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1.2, 1.2}}},
              {{"type", "Zorv_BlockScript"}, {"blocoaux", "solid"}, {"particula", "TestPieces"}}}},
            {"children",
             {{{"id", "solid"},
               {"name", "Solid"},
               {"tag", "Ground"},
               {"layer", "Ground"},
               {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 1}}}}}}}}};
}

// Only the name and tag differ from the ordinary hero, so the tag is what tells legs from body in
// these tests.
json legs(const std::string& name, float x) {
    json object = hero(x, 0.0f);
    object["name"] = name;
    object["tag"] = "LegsCollider";
    return object;
}

TEST(Block, BreaksOnceUnderTheLegsLeavingItsPiecesWhereItStood) {
    HazardScene scene;
    scene.addTemplate("TestPieces", plainTemplate("Pieces"));
    // Both legs start five units away, and the check after two frames confirms that the block is
    // whole before the first touch.
    scene.load({block(), legs("LeftLeg", 5.0f), legs("RightLeg", -5.0f)});
    scene.frames(2);
    EXPECT_TRUE(scene.object("Solid").activeSelf());

    scene.moveTo("LeftLeg", {0.0f, 0.0f});
    scene.frames(3);
    EXPECT_FALSE(scene.object("Solid").activeSelf());
    EXPECT_EQ(scene.creationFrames("Pieces").size(), 1u);

    // Two kinds of later touch are tried: a different leg arriving, then the first leg leaving and
    // coming back. Each gets three frames in which a second set of pieces could appear.
    scene.moveTo("RightLeg", {0.0f, 0.0f});
    scene.moveTo("LeftLeg", {5.0f, 0.0f});
    scene.frames(3);
    scene.moveTo("LeftLeg", {0.0f, 0.0f});
    scene.frames(3);
    EXPECT_EQ(scene.creationFrames("Pieces").size(), 1u) << "later touches do nothing";
}

TEST(Block, IsNotBrokenByTheCharactersBody) {
    HazardScene scene;
    scene.addTemplate("TestPieces", plainTemplate("Pieces"));
    scene.load({block(), hero(0.0f, 0.0f)});
    scene.frames(3);
    EXPECT_TRUE(scene.object("Solid").activeSelf());
}

TEST(Block, WithoutItsSolidPartOrItsPiecesIsRefused) {
    // Each pass removes one required field from an otherwise complete block, so the error can only
    // be about that field.
    for (const char* missing : {"blocoaux", "particula"}) {
        HazardScene scene;
        scene.addTemplate("TestPieces", plainTemplate("Pieces"));
        json broken = block();
        // Index 1 is the Zorv_BlockScript in block()'s component list, after the collider;
        // reordering that list would break this line.
        broken["components"][1].erase(missing);
        try {
            scene.load({broken});
            // Unlike FAIL(), this does not return from the test, so the second field is still
            // tried when the first is wrongly accepted.
            ADD_FAILURE() << "a block without " << missing << " loaded";
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Zorv_BlockScript.") + missing),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(GroundSound, PlaysOnEveryNewTouchOfGroundOrAMovingPlatformOnly) {
    HazardScene scene;
    json feet = hero(0.0f, 0.0f);
    feet["name"] = "Feet";
    feet["tag"] = "Untagged";
    // This goes by position in the list that hero() builds, so it depends on the order of the
    // components there.
    feet["components"][1]["isTrigger"] = true;
    feet["components"].push_back({{"type", "GroundSound"}, {"jumpSound", "click"}});
    scene.load({effectsController(), feet, tagged("Floor", "Ground", 0.0f, -3.0f),
                tagged("Lift", "PlatformMoving", 3.0f, -3.0f), tagged("Pool", "Water", 6.0f, -3.0f)});
    scene.frames(2);
    EXPECT_TRUE(scene.eventsOf("sound").empty());
    // The four visits are floor, lift, water and floor again, which should give three sounds.
    // Raising the feet to y = 5 after each visit ends the contact, so the second visit to the
    // floor counts as a new touch.
    for (float x : {0.0f, 3.0f, 6.0f, 0.0f}) {
        scene.moveTo("Feet", {x, -3.0f});
        scene.frames(3);
        scene.moveTo("Feet", {x, 5.0f});
        scene.frames(3);
    }
    EXPECT_EQ(scene.eventsOf("sound").size(), 3u) << "the floor twice and the lift, never the water";
}

TEST(WaterScript, ScrollsSidewaysWithTheGameClock) {
    HazardScene scene;
    scene.load({{{"name", "Water"},
                 {"components",
                  {{{"type", "SpriteRenderer"}, {"sprite", "water"}},
                   {{"type", "WaterScript"}, {"Scrollx", 0.5}}}}}});
    scene.frames(3 * kFramesPerSecond);
    // The offset below is only meaningful if the clock is exactly at three seconds, so the test
    // stops here otherwise. At 0.5 per second that gives 1.5, and these values are exact in
    // binary, which allows plain equality.
    ASSERT_EQ(scene.world().clock(), 3.0);
    const Vec2 offset = scene.script<SpriteRenderer>("Water").textureOffset;
    EXPECT_EQ(offset.x, 1.5f);
    EXPECT_EQ(offset.y, 0.0f);
}

} // namespace
} // namespace starhop::hazardtest
