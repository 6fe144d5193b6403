// The menu's navigation buttons: a press clicks, starts the fade and opens the scene 2 s later, once
// however often it is pressed; the options screen leads back to the menu.
#include "MainMenuPlay.hpp"

#include "platform/core/anim/Animator.hpp"

#include <gtest/gtest.h>

namespace starhop::gametest {
namespace {

const int kFade = GamePlay::framesIn(2.0);

class MainMenuNavigation : public testing::Test {
protected:
    void SetUp() override { menu.openMenu(); }
    MainMenuPlay menu;
};

struct NavigationCase {
    const char* button;
    const char* scene;

    friend void PrintTo(const NavigationCase& c, std::ostream* out) { *out << c.button; }
};

class MainMenuButton : public testing::TestWithParam<NavigationCase> {
protected:
    void SetUp() override { menu.openMenu(); }
    MainMenuPlay menu;
};

TEST_P(MainMenuButton, ThePressClicksAndFadesAndItsSceneOpensTwoSecondsLater) {
    EXPECT_FALSE(menu.transition().GetBool("fadeIn"));
    menu.click(GetParam().button);

    EXPECT_EQ(menu.soundsPlayed("click"), 1);
    EXPECT_TRUE(menu.transition().GetBool("fadeIn"));
    menu.frames(kFade - 2);
    EXPECT_EQ(menu.world().activeSceneName(), "MainMenu") << "the fade is not over yet";
    menu.frames(2);
    EXPECT_EQ(menu.world().activeSceneName(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Table, MainMenuButton,
                         testing::Values(NavigationCase{"PlayButton", "LevelSelect"},
                                         NavigationCase{"OptionsButton", "ConfigScene"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(MainMenuNavigation, TwoPressesClickTwiceAndOpenTheSceneOnceAfterTheFirst) {
    menu.click("OptionsButton");
    menu.frames(kFade / 2);
    menu.click("OptionsButton");
    EXPECT_EQ(menu.soundsPlayed("click"), 2);

    menu.frames(kFade / 2);
    EXPECT_EQ(menu.world().activeSceneName(), "ConfigScene");
    menu.frames(kFade);
    EXPECT_EQ(menu.loadsOf("ConfigScene"), 1) << "the second press's wait ended with the menu";
}

// The way back clicks at once and closes the fade; the menu opens when the fade is over.
TEST_F(MainMenuNavigation, TheOptionsScreenLeadsBackToTheMenuBehindTheFade) {
    menu.play.loadAssetScene("ConfigScene");
    menu.frame();
    menu.click("BackButton");
    menu.frame();
    EXPECT_EQ(menu.world().activeSceneName(), "ConfigScene");
    menu.frames(kFade / 2);
    EXPECT_EQ(menu.world().activeSceneName(), "ConfigScene");
    menu.frames(kFade);
    EXPECT_EQ(menu.world().activeSceneName(), "MainMenu");
}

} // namespace
} // namespace starhop::gametest
