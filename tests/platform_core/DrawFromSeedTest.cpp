// A run that strings recorded runs together asks, before each, for the draws of that run's seed:
// the scene loaded next then draws exactly as the first scene of a run started with that seed.
#include "CoreWorld.hpp"

namespace starhop::core_test {
namespace {

class DrawFromSeed : public CoreWorld {
protected:
    // Eight numbers serve as the fingerprint of a load. The scene holds no objects and no frame
    // runs before the draws, so nothing in it takes numbers first. Each call also counts as one
    // scene load, which is why the tests make some calls and drop the result.
    std::vector<int> drawsAfterLoading(const std::string& scene) {
        world().loadSceneNow(assets.writeScene(scene, {{"objects", nlohmann::json::array()}}));
        std::vector<int> draws;
        for (int i = 0; i < 8; ++i)
            draws.push_back(world().random().range(0, 1000000));
        return draws;
    }
    void startWithSeed(uint32_t seed) {
        WorldSettings settings{assets.dir(), 1.0 / 60};
        // The seed goes in before the world is built, and startWorld replaces the old world, so
        // the count of loads begins afresh.
        settings.randomSeed = seed;
        startWorld(settings);
    }
};

TEST_F(DrawFromSeed, TheNextSceneDrawsAsTheFirstSceneOfARunWithThatSeed) {
    startWithSeed(9);
    const std::vector<int> fresh = drawsAfterLoading("Arena");

    startWithSeed(5);
    drawsAfterLoading("Menu");
    drawsAfterLoading("Select");
    const std::vector<int> unchanged = drawsAfterLoading("Arena");
    EXPECT_NE(unchanged, fresh) << "the third load of seed 5 is not the first of seed 9";

    startWithSeed(5);
    drawsAfterLoading("Menu");
    // Asked for between two loads: Menu has already drawn from seed 5, and the request takes hold
    // at the next load, here Arena.
    world().drawFromSeed(9);
    EXPECT_EQ(drawsAfterLoading("Arena"), fresh);
    // The reference for the second load of seed 9. It differs from the first, so the last check
    // shows the later loads move on too.
    startWithSeed(9);
    drawsAfterLoading("Arena");
    const std::vector<int> secondOfNine = drawsAfterLoading("Arena");
    startWithSeed(5);
    drawsAfterLoading("Menu");
    world().drawFromSeed(9);
    drawsAfterLoading("Arena");
    EXPECT_EQ(drawsAfterLoading("Arena"), secondOfNine) << "and the loads after it count on from there";
}

TEST_F(DrawFromSeed, AnySceneDrawsAsTheFirstSceneOfARunWithItsOwnSeed) {
    startWithSeed(5);
    drawsAfterLoading("Menu");
    EXPECT_EQ(world().activeSceneSeed(), 5u) << "the first scene draws from the run's own seed";
    drawsAfterLoading("Select");
    const std::vector<int> third = drawsAfterLoading("Arena");
    // Read before anything else loads, since it describes the scene that is active now.
    const uint32_t seed = world().activeSceneSeed();
    EXPECT_LE(seed, 2147483647u) << "a seed a run can be given";

    startWithSeed(seed);
    EXPECT_EQ(drawsAfterLoading("Arena"), third);
    EXPECT_NE(drawsAfterLoading("Arena"), third) << "its second load draws afresh";
}

} // namespace
} // namespace starhop::core_test
