// Distance culling: each listed object is on while nearer the camera than the distance and off from
// the distance on, measured in x and y only, decided again every frame whatever else switched it.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/camera/OptimizationScript.hpp"

#include <gtest/gtest.h>

namespace starhop::gametest {
namespace {

json marker(const std::string& id, float x, float y) {
    return {{"id", id}, {"name", id}, {"position", {x, y, 0}}};
}

class Culling : public testing::Test {
protected:
    void open(std::vector<json> objects, const json& list, float distance) {
        objects.push_back({{"name", "MainCamera"},
                           {"tag", "MainCamera"},
                           {"position", {0, 0, -10}},
                           {"components", {{{"type", "Camera"}}}}});
        objects.push_back(
            {{"name", "Culling"},
             {"components",
              {{{"type", "OptimizationScript"}, {"_OBJETOS", list}, {"distanciaMax", distance}}}}});
        play.load(scene("Level05", objects));
        play.frame();
    }
    GameObject& object(const std::string& name) {
        for (const auto& o : play.world().objects())
            if (o->name() == name) return *o;
        throw std::logic_error("no object " + name);
    }
    void moveCamera(float x, float y) {
        play.world().findByName("MainCamera")->transform().setPosition({x, y, -10.0f});
        play.frame();
    }

    GamePlay play;
};

TEST_F(Culling, OnInsideTheDistanceOffFromItOn) {
    open({marker("inside", 19.99f, 0.0f), marker("atTheDistance", 0.0f, 20.0f),
          marker("diagonal", 12.0f, 16.0f), marker("beyond", -25.0f, 0.0f)},
         {"inside", "atTheDistance", "diagonal", "beyond"}, 20.0f);
    EXPECT_TRUE(object("inside").activeSelf());
    EXPECT_FALSE(object("atTheDistance").activeSelf()) << "exactly at the distance is off";
    EXPECT_FALSE(object("diagonal").activeSelf()) << "12, 16 is 20 away";
    EXPECT_FALSE(object("beyond").activeSelf());
}

// The camera stands at z = -10 and the entry at z = 0; only x and y count.
TEST_F(Culling, AnEntryComesBackWhenTheCameraComesNear) {
    open({marker("far", 25.0f, 0.0f)}, {"far"}, 20.0f);
    EXPECT_FALSE(object("far").activeSelf());
    moveCamera(5.0f, 0.0f);
    EXPECT_FALSE(object("far").activeSelf()) << "20 away";
    moveCamera(6.0f, 0.0f);
    EXPECT_TRUE(object("far").activeSelf());
    moveCamera(-1.0f, 0.0f);
    EXPECT_FALSE(object("far").activeSelf());
    EXPECT_FLOAT_EQ(play.world().findByName("Culling")->getComponent<OptimizationScript>()->distanciaDaCam,
                    26.0f);
}

TEST_F(Culling, TheDistanceDecidesAgainEveryFrameWhateverElseSwitchedAnEntry) {
    open({marker("near", 3.0f, 0.0f), marker("far", 30.0f, 0.0f)}, {"near", "far"}, 20.0f);
    object("near").setActive(false);
    object("far").setActive(true);
    play.frame();
    EXPECT_TRUE(object("near").activeSelf());
    EXPECT_FALSE(object("far").activeSelf());
}

TEST_F(Culling, AnEmptyListDoesNothing) {
    open({marker("loose", 100.0f, 0.0f)}, json::array(), 20.0f);
    play.frames(3);
    EXPECT_TRUE(object("loose").activeSelf());
}

// A culled object is out of the running scene: a search by name does not find it until it is back.
TEST_F(Culling, ACulledObjectIsLeftOutOfTheSceneSearches) {
    open({marker("far", 40.0f, 0.0f)}, {"far"}, 20.0f);
    EXPECT_EQ(play.world().findByName("far"), nullptr);
    moveCamera(30.0f, 0.0f);
    EXPECT_NE(play.world().findByName("far"), nullptr);
}

} // namespace
} // namespace starhop::gametest
