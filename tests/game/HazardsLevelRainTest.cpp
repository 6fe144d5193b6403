// A level's rain: its drops are scattered over its zone when the level starts, each falls at a whole
// speed between the rain's slowest and fastest, and at the bottom of the zone, or on the ground or
// water, it bursts and starts again at the top at a random column with a new speed; a roof keeps
// the rain off what lies under it. A rain that could never fall is refused when its level loads.
#include "HazardScene.hpp"

#include "game/hazards/LevelRain.hpp"
#include "platform/core/SceneError.hpp"

#include <gtest/gtest.h>

#include <set>

namespace starhop::hazardtest {
namespace {

const json kZone = {{"drop", "TestDrop"}, {"drops", 5},   {"left", -4},   {"right", 6},
                    {"top", 8},           {"bottom", -2}, {"slowest", 3}, {"fastest", 7}};

// A null in the change leaves the field out.
json rainWith(const json& change = json::object()) {
    json fields = kZone;
    for (const auto& [key, value] : change.items()) {
        if (value.is_null())
            fields.erase(key);
        else
            fields[key] = value;
    }
    return withScript("Rain", 0.0f, 0.0f, "LevelRain", fields);
}

void loadRain(HazardScene& scene, std::vector<json> objects) {
    scene.addTemplate("TestExplosion", plainTemplate("Burst"));
    scene.addTemplate("TestDrop", bulletTemplate("Drop", "LevelRainDrop", {{"explosion", "TestExplosion"}}));
    scene.load(objects);
}

void expectInZone(const Vec3& p, const LevelRainDrop& drop) {
    EXPECT_GE(p.x, -4.0f);
    EXPECT_LE(p.x, 6.0f);
    EXPECT_GE(p.y, -2.0f - float(drop.fastest) * float(kFrame));
    EXPECT_LE(p.y, 8.0f);
    EXPECT_GE(drop.speed, 3);
    EXPECT_LE(drop.speed, 7);
}

TEST(LevelRain, ScattersItsDropsOverItsZoneWithSpeedsInItsRange) {
    HazardScene scene;
    loadRain(scene, {rainWith()});
    const auto drops = scene.all("Drop");
    ASSERT_EQ(drops.size(), 5u);
    std::set<float> heights;
    for (GameObject* drop : drops) {
        expectInZone(drop->transform().position(), *drop->getComponent<LevelRainDrop>());
        heights.insert(drop->transform().position().y);
    }
    EXPECT_EQ(heights.size(), 5u) << "spread over the height, not lined up at the top";
}

TEST(LevelRain, ADropFallsAtItsSpeedAndStartsAgainAtTheTopWithANewColumnAndSpeed) {
    HazardScene scene;
    loadRain(scene, {rainWith({{"drops", 1}})});
    GameObject& drop = scene.object("Drop");
    auto& falling = *drop.getComponent<LevelRainDrop>();
    const Vec3 start = drop.transform().position();
    const int speed = falling.speed;
    scene.frame();
    EXPECT_FLOAT_EQ(drop.transform().position().y, start.y - float(speed) * float(kFrame));
    EXPECT_EQ(drop.transform().position().x, start.x) << "straight down";

    std::set<int> speeds;
    std::set<float> columns;
    float lastY = drop.transform().position().y;
    int restarts = 0;
    for (int i = 0; i < 64 * 400 && restarts < 100; ++i) {
        scene.frame();
        const Vec3 p = drop.transform().position();
        expectInZone(p, falling);
        if (p.y > lastY) {
            ++restarts;
            EXPECT_EQ(p.y, 8.0f);
            speeds.insert(falling.speed);
            columns.insert(p.x);
        }
        lastY = p.y;
    }
    EXPECT_EQ(restarts, 100);
    EXPECT_EQ(speeds, (std::set<int>{3, 4, 5, 6, 7}));
    EXPECT_GT(columns.size(), 95u);
    EXPECT_TRUE(scene.all("Burst").empty()) << "the bottom of the zone is no ground to burst on";
}

TEST(LevelRain, ARoofTakesTheRainAndWhatIsUnderItStaysDry) {
    HazardScene scene;
    const json roof = {{"name", "Roof"},
                       {"tag", "Ground"},
                       {"layer", "Ground"},
                       {"position", {1.0f, 3.0f}},
                       {"components", {{{"type", "BoxCollider2D"}, {"size", {12.0f, 0.5f}}}}}};
    loadRain(scene, {rainWith({{"drops", 8}}), roof});
    // A drop scattered under the roof at the start falls on out of the zone; then every drop is
    // above it.
    scene.frames(64 * 5);
    for (GameObject* drop : scene.all("Drop"))
        EXPECT_GT(drop->transform().position().y, 2.5f);
    EXPECT_GT(scene.all("Burst").size(), 5u);
}

TEST(LevelRain, TheSameSeedGivesTheSameRainAndAnotherSeedAnother) {
    auto rainWithSeed = [](uint32_t seed) {
        HazardScene scene(kFrame, seed);
        loadRain(scene, {rainWith()});
        scene.frames(64 * 4);
        std::vector<float> xs;
        for (GameObject* drop : scene.all("Drop"))
            xs.push_back(drop->transform().position().x);
        return xs;
    };
    EXPECT_EQ(rainWithSeed(3), rainWithSeed(3));
    EXPECT_NE(rainWithSeed(3), rainWithSeed(4));
}

struct RefusedRain {
    const char* name;
    json change;
    const char* field;
};

class LevelRainRefusal : public ::testing::TestWithParam<RefusedRain> {};

TEST_P(LevelRainRefusal, NamesTheFileTheObjectAndTheField) {
    HazardScene scene;
    try {
        loadRain(scene, {rainWith(GetParam().change)});
        FAIL() << "the level loaded";
    } catch (const SceneError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("object \"Rain\": field \"LevelRain." + std::string(GetParam().field) + "\""),
                  std::string::npos)
            << message;
    }
}

INSTANTIATE_TEST_SUITE_P(BadRains, LevelRainRefusal,
                         ::testing::Values(RefusedRain{"NoDrop", {{"drop", nullptr}}, "drop"},
                                           RefusedRain{"NoDrops", {{"drops", 0}}, "drops"},
                                           RefusedRain{"RightLeftOfLeft", {{"right", -4}}, "right"},
                                           RefusedRain{"TopBelowBottom", {{"top", -3}}, "top"},
                                           RefusedRain{"FastestBelowSlowest", {{"fastest", 2}}, "fastest"},
                                           RefusedRain{"StandingStill", {{"slowest", 0}}, "fastest"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::hazardtest
