// Shooters that could never work are refused when their level loads, with the file, the object and
// the field named: a turret whose zone is the wrong way round, a shooter with nothing to fire.
#include "HazardScene.hpp"

#include "platform/core/SceneError.hpp"

#include <gtest/gtest.h>

namespace starhop::hazardtest {
namespace {

struct RefusedShooter {
    const char* name;
    const char* type;
    json fields;
    const char* field;
};

class ShooterRefusal : public ::testing::TestWithParam<RefusedShooter> {};

TEST_P(ShooterRefusal, NamesTheFileTheObjectAndTheField) {
    HazardScene scene;
    scene.addTemplate("TestBullet", bulletTemplate("Bullet", "Zorv_BalaScript", {{"speed", 1}}));
    try {
        scene.load({withScript("Guard", 0.0f, 0.0f, GetParam().type, GetParam().fields)});
        FAIL() << "the level loaded";
    } catch (const SceneError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("hazards1.json: object \"Guard\": field \"" + std::string(GetParam().type) +
                               "." + GetParam().field + "\""),
                  std::string::npos)
            << message;
    }
}

const json kZone = {
    {"balaPrefab", "TestBullet"}, {"xInicial", -1}, {"xFinal", 1}, {"yInicial", -1}, {"yFinal", 1}};

json zoneWith(const json& change) {
    json fields = kZone;
    fields.update(change);
    return fields;
}

INSTANTIATE_TEST_SUITE_P(
    BadShooters, ShooterRefusal,
    ::testing::Values(
        RefusedShooter{"ZoneLeftRightOfRight", "Zorv_ShooterScript", zoneWith({{"xInicial", 2}}), "xInicial"},
        RefusedShooter{"ZoneBottomAboveTop", "Zorv_ShooterScript", zoneWith({{"yFinal", -3}}), "yInicial"},
        RefusedShooter{"TurretWithoutBullet",
                       "Zorv_ShooterScript",
                       {{"xInicial", -1}, {"xFinal", 1}, {"yInicial", -1}, {"yFinal", 1}},
                       "balaPrefab"},
        RefusedShooter{"AxisShooterWithoutBullet", "Zorv_VerticalShooter", {{"startBtwShots", 1}}, "bala"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShooterRefusal, AZoneOfOnePointIsAccepted) {
    HazardScene scene;
    scene.addTemplate("TestBullet", bulletTemplate("Bullet", "Zorv_BalaScript", {{"speed", 1}}));
    EXPECT_NO_THROW(scene.load({withScript("Guard", 0.0f, 0.0f, "Zorv_ShooterScript",
                                           zoneWith({{"xInicial", 1}, {"yInicial", 1}}))}));
}

} // namespace
} // namespace starhop::hazardtest

namespace starhop::hazardtest {
namespace {

// Templates copied in the middle of play are not checked like a level's own objects: a shooter
// copied without a bullet simply fires nothing.
TEST(ShooterCopiedInPlay, WithoutABulletFiresNothing) {
    const json zone = {{"xInicial", -5}, {"xFinal", 5}, {"yInicial", -5}, {"yFinal", 5}};
    for (const char* type : {"Zorv_ShooterScript", "Zorv_VerticalShooter"}) {
        HazardScene scene;
        json fields = std::string(type) == "Zorv_ShooterScript" ? zone : json::object();
        fields["type"] = type;
        fields["startBtwShots"] = 0;
        fields["shotSound"] = "shot";
        scene.addTemplate("EmptyGuard", {{"name", "Guard"}, {"components", {fields}}});
        scene.load({effectsController(), hero(1.0f, 1.0f)});
        scene.world().instantiate(scene.world().loadTemplate("EmptyGuard"), {0.0f, 0.0f, 0.0f});
        scene.frames(3);
        EXPECT_EQ(scene.eventsOf("create").size(), 1u) << type << ": only the shooter itself";
        EXPECT_EQ(scene.eventsOf("sound").size(), 3u) << type << " still counts down and sounds";
    }
}

} // namespace
} // namespace starhop::hazardtest
