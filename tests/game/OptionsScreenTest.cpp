// The options screen as shipped: the credits show for eleven seconds after each press, the store
// links go to the address opener without a click, the click follows the effects slider in the
// frame it moves, and the way back clicks, closes the fade and opens the scene two seconds later.
#include "GamePlay.hpp"

#include "game/menus/SliderSoundEffectScript.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/services/OpenAddress.hpp"
#include "platform/services/Settings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace starhop::gametest {
namespace {

class OptionsScreen : public testing::Test {
protected:
    void SetUp() override {
        setAddressDevice([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        play.loadAssetScene("ConfigScene");
        play.frame();
    }
    void TearDown() override { setAddressDevice({}); }

    void click(const std::string& buttonObject) {
        InputFrame input;
        input.clicks = {buttonObject};
        play.frame(input);
    }
    bool creditsShown() { return flagOf("Credits", "CreditBool"); }
    bool flagOf(const std::string& object, const std::string& flag) {
        return play.world().findByName(object)->getComponent<Animator>()->GetBool(flag);
    }
    int clicksHeard() { return play.world().audio().stats().oneShots; }

    GamePlay play;
    std::vector<std::string> opened;
};

const int kCredits = GamePlay::framesIn(11.0);
const int kFade = GamePlay::framesIn(2.0);

TEST_F(OptionsScreen, CreditsShowForElevenSecondsWithoutAClick) {
    click("CreditsButton");
    EXPECT_TRUE(creditsShown());
    EXPECT_EQ(clicksHeard(), 0);
    play.frames(kCredits - 2);
    EXPECT_TRUE(creditsShown());
    play.frames(2);
    EXPECT_FALSE(creditsShown());
}

// Each press has its own eleven seconds: the first one ends the credits, the second ends them again.
TEST_F(OptionsScreen, ASecondPressDoesNotKeepTheCreditsUpLonger) {
    const int fiveSeconds = GamePlay::framesIn(5.0);
    click("CreditsButton");
    play.frames(fiveSeconds - 1);
    click("CreditsButton");
    play.frames(kCredits - fiveSeconds);
    EXPECT_FALSE(creditsShown()) << "eleven seconds after the first press";

    // Shown again by other means, the second press's wait still hides them at its own end.
    play.world().findByName("Credits")->getComponent<Animator>()->SetBool("CreditBool", true);
    play.frames(fiveSeconds - 2);
    EXPECT_TRUE(creditsShown());
    play.frames(2);
    EXPECT_FALSE(creditsShown()) << "eleven seconds after the second press";
}

TEST_F(OptionsScreen, StoreLinksGoToTheAddressOpenerWithoutAClick) {
    const Settings settings = loadSettings(STARHOP_ASSETS_DIR);
    click("RateUsButton");
    click("MoreGamesButton");
    EXPECT_EQ(opened, (std::vector<std::string>{settings.rateUsAddress, settings.moreGamesAddress}));
    EXPECT_EQ(clicksHeard(), 0);
}

TEST_F(OptionsScreen, TheClickFollowsTheEffectsSliderAtOnce) {
    InputFrame input;
    input.sliderValues = {{"EffectsSlider", 0.25f}};
    play.frame(input);
    click("BackButton");
    EXPECT_EQ(clicksHeard(), 1);
    EXPECT_FLOAT_EQ(play.world().audio().stats().lastVolume, 0.25f);
    EXPECT_FLOAT_EQ(SliderSoundEffectScript::volumeSoundEffect, 0.25f);
}

TEST_F(OptionsScreen, TheWayBackClicksClosesTheFadeAndOpensTheSceneAfterIt) {
    click("BackButton");
    EXPECT_EQ(clicksHeard(), 1);
    EXPECT_TRUE(flagOf("Fade", "fadeIn"));
    play.frames(kFade - 2);
    EXPECT_EQ(play.world().activeSceneName(), "ConfigScene");
    play.frames(2);
    EXPECT_EQ(play.world().activeSceneName(), "MainMenu");
}

} // namespace
} // namespace starhop::gametest
