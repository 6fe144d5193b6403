// The touch controls over the level: half-transparent while in use, gone while the player plays
// with keys or a controller, and back at the next touch of the screen, which also presses them.
#include "GamePlay.hpp"

#include "platform/core/EventLog.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/ui/Button.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace starhop::gametest {
namespace {

class TouchControlsLook : public testing::Test {
protected:
    void SetUp() override {
        play.world().events().enabled = true;
        play.loadAssetScene("Level01");
        play.frame();
    }
    // The alpha of the jump button as drawn this frame; -1 when it is not drawn at all.
    int drawnJumpAlpha() {
        draw::DrawList list;
        play.world().buildDrawList(list);
        auto it = std::find_if(list.ui.begin(), list.ui.end(),
                               [](const draw::UiItem& item) { return item.sprite == "button_jump"; });
        return it == list.ui.end() ? -1 : it->color.a;
    }
    InputFrame fingerOn(const std::string& name, PointerEvent::Kind kind) {
        const ScreenRect r =
            play.world().findByName(name)->getComponent<Button>()->rect(play.world().drawer().screenSize());
        InputFrame input;
        input.pointers.push_back({kind, 7, r.x + r.width / 2, r.y + r.height / 2});
        return input;
    }
    int jumpClicks() {
        const auto& events = play.world().events().events();
        return int(std::count_if(events.begin(), events.end(), [](const LoggedEvent& e) {
            return e.type == "click" && e.detail.value("name", "") == "ButtonJump";
        }));
    }
    GamePlay play;
};

TEST_F(TouchControlsLook, HalfTransparentUntilKeysAreUsedThenBackAtTheNextTouch) {
    EXPECT_EQ(drawnJumpAlpha(), 153) << "the level must show through the controls";

    InputFrame keys;
    keys.keysUsed = true;
    keys.controlPresses.push_back("ButtonJump");
    play.frame(keys);
    play.frames(30);
    EXPECT_EQ(drawnJumpAlpha(), -1) << "keys in use: the controls only hide the level";

    // The touch that brings them back is a jump too.
    const int jumpsByKey = jumpClicks();
    play.frame(fingerOn("ButtonJump", PointerEvent::Kind::Down));
    play.frame(fingerOn("ButtonJump", PointerEvent::Kind::Up));
    EXPECT_EQ(drawnJumpAlpha(), 153);
    EXPECT_EQ(jumpClicks(), jumpsByKey + 1);
}

} // namespace
} // namespace starhop::gametest
