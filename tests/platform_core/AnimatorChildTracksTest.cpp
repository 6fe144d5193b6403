// A clip moves and turns an object's children on paths of their own while the object stays put.
#include "CoreWorld.hpp"

#include "platform/core/SceneError.hpp"
#include "platform/core/anim/Animator.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

// Plays a clip that moves child objects along their own key tracks and checks where the children
// end up. The scene holds one rig whose animator names an animation file, so each test writes that
// file before it loads the scene. A flag starts the clip, frames advance it, and the children's
// transforms are read back. The second test stops earlier, since a faulty track already makes
// loading throw.
json rigScene() {
    return {{"objects",
             {{{"name", "Rig"},
               {"position", {1, 1}},
               {"components", {{{"type", "Animator"}, {"controller", "rig"}}}},
               {"children",
                {{{"name", "Saw"}, {"components", {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}}}}},
                 {{"name", "Arm"}}}}}}}};
}

// Rest has neither condition nor clip, so it takes over while the Swing flag is unset.
json rigAnimations(const json& clip) {
    return {
        {"states", {{{"name", "Swing"}, {"when", {{"Swing", true}}}, {"clip", "swing"}}, {{"name", "Rest"}}}},
        {"clips", {{"swing", clip}}}};
}

class AnimatorChildTracks : public CoreWorld {};

TEST_F(AnimatorChildTracks, MovesAndTurnsChildrenWhileTheObjectStays) {
    assets.write("animations/rig.json", rigAnimations(json::parse(R"({"loop": false,
                                               "childPosition": {"Saw": [[0, [0, 0]], [1, [4, -2]]]},
                                               "childRotationZ": {"Arm": [[0, 0], [1, 90]]}})"))
                                            .dump());
    load(rigScene());
    component<Animator>("Rig").SetBool("Swing", true);
    frames(31); // the state starts on the first frame, then half a second of clip
    // Half a second is midway between the keys at 0 and 1, so Saw is halfway to (4, -2) and Arm
    // halfway to 90 degrees.
    EXPECT_NEAR(object("Saw").transform().localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(object("Saw").transform().localPosition().y, -1.0f, 1e-4f);
    EXPECT_NEAR(object("Arm").transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(object("Rig").transform().position().x, 1.0f);
    // This runs well past the key at 1 second. The clip does not loop, so Saw keeps its local (4,
    // -2), which from the rig at (1, 1) is (5, -1) in the world.
    frames(60);
    EXPECT_NEAR(object("Saw").transform().position().x, 5.0f, 1e-4f) << "the last key holds, from the rig";
    EXPECT_NEAR(object("Saw").transform().position().y, -1.0f, 1e-4f);
}

TEST_F(AnimatorChildTracks, ATrackWithoutKeysIsRefused) {
    assets.write("animations/rig.json",
                 rigAnimations(json::parse(R"({"childPosition": {"Saw": []}})")).dump());
    try {
        load(rigScene());
        // Without this a load that succeeds would skip the catch block and the test would pass.
        FAIL() << "loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("child \"Saw\" has no keys"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace starhop::core_test
