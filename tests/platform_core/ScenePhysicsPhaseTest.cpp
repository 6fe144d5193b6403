// A scene's physics starts with the scene: however many frames the previous scene ran (and so
// whatever part of a physics step it left over), the same frames in the new scene take the same
// steps. Without that, a level entered from the menus drifts from its recorded run by one step.
#include "CoreWorld.hpp"

#include <vector>

namespace starhop::core_test {
namespace {

using nlohmann::json;

class ScenePhysicsPhase : public CoreWorld {
protected:
    // A box falling from rest; its height on each frame tells how many steps the frames took.
    std::vector<float> heightsWhileFalling(int framesBefore, int framesFalling) {
        startWorld(1.0 / 60);
        load({{"scene", "Menu"}, {"objects", json::array({{{"name", "Title"}}})}});
        frames(framesBefore);
        load({{"scene", "Drop"},
              {"objects",
               {{{"name", "Crate"},
                 {"components",
                  {{{"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}},
                   {{"type", "BoxCollider2D"}, {"size", {1, 1}}}}}}}}});
        std::vector<float> heights;
        for (int i = 0; i < framesFalling; ++i) {
            frames(1);
            heights.push_back(object("Crate").transform().position().y);
        }
        return heights;
    }
};

TEST_F(ScenePhysicsPhase, TheSameFramesOfASceneTakeTheSameStepsWhateverCameBefore) {
    const std::vector<float> direct = heightsWhileFalling(0, 30);
    for (int framesBefore : {1, 2, 3, 4, 5}) {
        EXPECT_EQ(heightsWhileFalling(framesBefore, 30), direct)
            << "after " << framesBefore << " frames of the menu";
    }
}

} // namespace
} // namespace starhop::core_test
