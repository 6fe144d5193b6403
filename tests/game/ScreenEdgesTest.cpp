// The lethal strips at the screen's edges: built once from the camera's view and hung under the
// camera, top, left and right in every level, the bottom only in the boss levels and Level48; and a
// character that leaves the screen through a guarded edge dies.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/level/GameManager.hpp"
#include "platform/core/Physics2D.hpp"

#include <gtest/gtest.h>

#include <string>

namespace starhop::gametest {
namespace {

// The strips follow the 1280x720 picture a level is made for; a camera showing 10 units of height
// shows 160/9 of width on it.
constexpr float kHalfWidth = 80.0f / 9.0f;
constexpr float kNear = 1e-3f;

json cameraAt(float x) {
    return {{"id", "camera"},
            {"name", "MainCamera"},
            {"tag", "MainCamera"},
            {"position", {x, 0, -10}},
            {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}};
}

json stripsBuilder() {
    return {{"name", "ScreenEdges"},
            {"components", {{{"type", "ScreenColliderManager"}, {"cam", "camera"}}}}};
}

struct Box {
    float left, right, bottom, top;
};

// Where a strip's trigger lies in the world.
Box boxOf(GameObject& strip) {
    const auto* collider = strip.getComponent<BoxCollider2D>();
    const Vec3 at = strip.transform().position();
    const float cx = at.x + collider->offset.x, cy = at.y + collider->offset.y;
    return {cx - collider->size.x / 2, cx + collider->size.x / 2, cy - collider->size.y / 2,
            cy + collider->size.y / 2};
}

void expectBox(GameObject* strip, Box wanted, const char* name) {
    ASSERT_NE(strip, nullptr) << name;
    const Box got = boxOf(*strip);
    EXPECT_NEAR(got.left, wanted.left, kNear) << name;
    EXPECT_NEAR(got.right, wanted.right, kNear) << name;
    EXPECT_NEAR(got.bottom, wanted.bottom, kNear) << name;
    EXPECT_NEAR(got.top, wanted.top, kNear) << name;
}

class ScreenEdges : public testing::Test {
protected:
    void open(const std::string& sceneName, float cameraX = 0.0f, std::vector<json> more = {}) {
        more.push_back(cameraAt(cameraX));
        more.push_back(stripsBuilder());
        play.load(scene(sceneName, more));
        play.frame();
    }
    GameObject* strip(const std::string& name) { return play.world().findByName(name); }

    GamePlay play;
};

struct EdgeCase {
    const char* scene;
    bool bottom;
};

class GuardedEdges : public ScreenEdges, public testing::WithParamInterface<EdgeCase> {};

TEST_P(GuardedEdges, TopAndSidesEverywhereTheBottomInFourScenesOnly) {
    open(GetParam().scene);
    for (const char* name : {"Top", "Left", "Right"}) {
        GameObject* s = strip(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->tag(), "Obstaculo") << name;
        EXPECT_TRUE(s->getComponent<BoxCollider2D>()->isTrigger) << name;
        EXPECT_EQ(s->parentObject(), play.world().findByName("MainCamera")) << name;
    }
    EXPECT_EQ(strip("Bottom") != nullptr, GetParam().bottom);
}

INSTANTIATE_TEST_SUITE_P(Scenes, GuardedEdges,
                         testing::Values(EdgeCase{"BossScene01", true}, EdgeCase{"BossScene02", true},
                                         EdgeCase{"BossScene03", true}, EdgeCase{"Level48", true},
                                         EdgeCase{"Level01", false}, EdgeCase{"Level47", false},
                                         EdgeCase{"level48", false}, EdgeCase{"BossScene04", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(ScreenEdges, StripsLieJustOutsideTheVisibleRectangle) {
    open("Level48");
    expectBox(strip("Top"), {-kHalfWidth, kHalfWidth, 5.0f, 5.1f}, "Top");
    expectBox(strip("Bottom"), {-kHalfWidth, kHalfWidth, -5.1f, -5.0f}, "Bottom");
    expectBox(strip("Left"), {-kHalfWidth - 0.1f, -kHalfWidth, -5.0f, 5.0f}, "Left");
    expectBox(strip("Right"), {kHalfWidth, kHalfWidth + 0.1f, -5.0f, 5.0f}, "Right");
}

// A run plays the same on every screen: a narrower or wider window does not move the strips.
TEST(ScreenEdgesOnOtherScreens, StripsLieWhereTheyDoOnTheReferenceScreen) {
    for (draw::ScreenSize screen :
         {draw::ScreenSize{960, 720}, draw::ScreenSize{1560, 720}, draw::ScreenSize{800, 800}}) {
        GamePlay play(kPhoneFrame, screen);
        play.load(scene("Level48", {cameraAt(0.0f), stripsBuilder()}));
        play.frame();
        expectBox(play.world().findByName("Top"), {-kHalfWidth, kHalfWidth, 5.0f, 5.1f}, "Top");
        expectBox(play.world().findByName("Right"), {kHalfWidth, kHalfWidth + 0.1f, -5.0f, 5.0f}, "Right");
    }
}

// Built with the camera off centre, all but the right strip sit as if the camera were at x = 0.
TEST_F(ScreenEdges, AnOffCentreCameraLeavesTheTopAndLeftWhereACentredOneWouldHave) {
    open("Level01", 5.0f);
    expectBox(strip("Top"), {-kHalfWidth, kHalfWidth, 5.0f, 5.1f}, "Top");
    expectBox(strip("Left"), {-kHalfWidth - 0.1f, -kHalfWidth, -5.0f, 5.0f}, "Left");
    expectBox(strip("Right"), {5.0f + kHalfWidth, 5.0f + kHalfWidth + 0.1f, -5.0f, 5.0f}, "Right");
}

TEST_F(ScreenEdges, WithoutACameraGivenTheStripsHangUnderTheMainCamera) {
    play.load(
        scene("Level48", {cameraAt(2.0f),
                          {{"name", "ScreenEdges"}, {"components", {{{"type", "ScreenColliderManager"}}}}}}));
    play.frame();
    for (const char* name : {"Top", "Bottom", "Left", "Right"})
        EXPECT_EQ(strip(name)->parentObject(), play.world().findByName("MainCamera")) << name;
}

TEST_F(ScreenEdges, StripsFollowTheCamera) {
    open("Level01");
    const Box before = boxOf(*strip("Left"));
    GameObject* camera = play.world().findByName("MainCamera");
    camera->transform().setPosition({3.0f, 0.0f, -10.0f});
    play.frame();
    const Box after = boxOf(*strip("Left"));
    EXPECT_NEAR(after.left - before.left, 3.0f, kNear);
    EXPECT_NEAR(after.bottom, before.bottom, kNear);
}

// The character falls out of the picture: in Level48 the bottom strip kills it, elsewhere it falls on.
TEST_F(ScreenEdges, FallingOutThroughTheBottomKillsOnlyWhereItIsGuarded) {
    for (const char* name : {"Level48", "Level02"}) {
        GamePlay level;
        level.load(scene(name, {cameraAt(0.0f), stripsBuilder(), levelController(), character(0.0f, -3.0f)}));
        level.frames(GamePlay::framesIn(1.0));
        EXPECT_EQ(GameManager::deaths, std::string(name) == "Level48" ? 1 : 0) << name;
    }
}

TEST_F(ScreenEdges, LeavingThroughTheTopKills) {
    play.load(scene("Level03", {cameraAt(0.0f), stripsBuilder(), levelController(), character(0.0f, 3.0f)}));
    play.frame();
    play.body().setVelocity({0.0f, 25.0f});
    play.frames(GamePlay::framesIn(0.5));
    EXPECT_EQ(GameManager::deaths, 1);
}

} // namespace
} // namespace starhop::gametest
