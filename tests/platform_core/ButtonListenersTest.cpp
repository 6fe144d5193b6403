// A button calls its listeners in order, skipping those whose owner object is gone, and clicks on
// the press (game controls) or on a release inside it (menu buttons). Keys and recorded runs press
// a control by the tag its object carries.
#include "CoreWorld.hpp"

#include "platform/core/ui/Button.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

// Checks who hears a button's click and which input counts as one. Listeners are added with an
// owning component, and the probe objects built here serve as those owners. Clicks arrive by a
// direct call, by the button's object name, by pointer events at screen positions, or by a tag.
// Input is handed to a frame, and counters or a list of names record what came out. Destroying an
// owner silences its listeners only after the frame has ended.
json listenerOwner(const char* name) { return {{"name", name}, {"components", {{{"type", "LifecycleProbe"}}}}}; }

class ButtonListeners : public CoreWorld {
protected:
    // The scene must be loaded first, since both the button and the owners are looked up in it.
    // Listeners are added in the order Menu, Sound, Score, which is the order the tests expect to
    // hear.
    ButtonListeners() {
        load({{"objects",
               {{{"name", "Play"}, {"components", {{{"type", "Button"}}}}}, listenerOwner("Menu"),
                listenerOwner("Sound"), listenerOwner("Score")}}});
        for (const char* owner : {"Menu", "Sound", "Score"})
            button().addListener(component<LifecycleProbe>(owner), [this, owner] { heard.push_back(owner); });
    }
    Button& button() { return component<Button>("Play"); }
    std::vector<std::string> heard;
};

TEST_F(ButtonListeners, ClickSkipsTheListenerOfADestroyedOwner) {
    world().destroy(&object("Sound"));
    button().click();
    EXPECT_EQ(heard, (std::vector<std::string>{"Menu", "Sound", "Score"})) << "gone only when the frame ends";

    heard.clear();
    // Ends the frame in which Sound was destroyed, so the next click finds its owner gone.
    frames(1);
    button().click();
    EXPECT_EQ(heard, (std::vector<std::string>{"Menu", "Score"}));
}

TEST_F(ButtonListeners, ListenerDestroyingItsOwnerDoesNotStopTheOthers) {
    // Added last and also owned by Menu, it runs after the three others in the first click. By the
    // second click Menu is gone, so both of its listeners are skipped and the lookup of "Menu" is
    // not made again.
    button().addListener(component<LifecycleProbe>("Menu"), [this] { world().destroy(&object("Menu")); });
    InputFrame click;
    click.clicks = {"Play"};
    frames(1, click);
    EXPECT_EQ(heard, (std::vector<std::string>{"Menu", "Sound", "Score"}));

    heard.clear();
    frames(1, click);
    EXPECT_EQ(heard, (std::vector<std::string>{"Sound", "Score"}));
}

// A button at (100, 100) to (300, 200) on the 1280x720 headless screen.
struct PressCase {
    const char* name;
    bool clickOnPress;
    // The button spans x from 100 to 300, so a release at 250 is inside and one at 400 is outside.
    // The release height stays at 150, within the button.
    float upX;
    int clicksAfterDown;
    // Counted from the start, not from the release: 1 and 1 means that the release added no second
    // click.
    int clicksAfterUp;
};

class ButtonPress : public CoreWorld, public testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPress, ClicksOnPressOrOnReleaseInside) {
    const PressCase& c = GetParam();
    // With anchor and pivot both at (0, 0), the position (100, 100) is the button's corner, and
    // its size of 200 by 100 takes it to (300, 200).
    load({{"objects",
           {{{"name", "Jump"},
             {"components",
              {{{"type", "RectTransform"}, {"anchor", {0, 0}}, {"pivot", {0, 0}}, {"anchoredPosition", {100, 100}},
                {"size", {200, 100}}},
               {{"type", "Button"}, {"clickOnPress", c.clickOnPress}}}}},
            listenerOwner("Hero")}}});
    int clicks = 0;
    component<Button>("Jump").addListener(component<LifecycleProbe>("Hero"), [&] { ++clicks; });

    InputFrame down, up;
    down.pointers = {{PointerEvent::Kind::Down, 3, 150, 150}};
    up.pointers = {{PointerEvent::Kind::Up, 3, c.upX, 150}};
    frames(1, down);
    EXPECT_EQ(clicks, c.clicksAfterDown);
    // Holds in both modes: a button that has already clicked on the press still counts as held
    // until the release.
    EXPECT_TRUE(component<Button>("Jump").pressed());
    frames(1, up);
    EXPECT_EQ(clicks, c.clicksAfterUp);
    EXPECT_FALSE(component<Button>("Jump").pressed());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonPress,
    testing::Values(PressCase{"GameControlClicksOnPress", true, 150, 1, 1},
                    PressCase{"MenuButtonClicksOnReleaseInside", false, 250, 0, 1},
                    PressCase{"MenuButtonReleasedOutsideDoesNothing", false, 400, 0, 0}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

struct TagPressCase {
    const char* name;
    // Tags pressed within a single frame; a tag may appear more than once.
    std::vector<std::string> presses;
    bool paused;
    bool interactable;
    bool active;
    int clicks;
};

class ControlPress : public CoreWorld, public testing::WithParamInterface<TagPressCase> {};

TEST_P(ControlPress, PressesTheActiveButtonCarryingTheTag) {
    const TagPressCase& c = GetParam();
    load({{"objects",
           {{{"name", "Fire"},
             {"tag", "FireControl"},
             {"active", c.active},
             {"components", {{{"type", "Button"}, {"interactable", c.interactable}}}}},
            {{"name", "Other"}, {"tag", "OtherControl"}, {"components", {{{"type", "Button"}}}}},
            listenerOwner("Hero")}}});
    int clicks = 0, otherClicks = 0;
    component<Button>("Fire").addListener(component<LifecycleProbe>("Hero"), [&] { ++clicks; });
    // No case presses this tag, so any count here means that a press reached the wrong button.
    component<Button>("Other").addListener(component<LifecycleProbe>("Hero"), [&] { ++otherClicks; });
    // Set before the frame that carries the input, so the presses arrive in a game that is already
    // paused.
    world().setPaused(c.paused);

    InputFrame input;
    input.controlPresses = c.presses;
    frames(1, input);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(otherClicks, 0);
}

// The first row presses one tag twice in a frame and expects 2 clicks, so repeats are not merged.
// The last three send a valid tag and change one setting each: paused, not interactable, or
// inactive.
INSTANTIATE_TEST_SUITE_P(
    Presses, ControlPress,
    testing::Values(TagPressCase{"OncePerPress", {"FireControl", "FireControl"}, false, true, true, 2},
                    TagPressCase{"UnknownTagPressesNothing", {"NoSuchControl"}, false, true, true, 0},
                    TagPressCase{"PausedGameIgnoresPresses", {"FireControl"}, true, true, true, 0},
                    TagPressCase{"ButtonNotInteractable", {"FireControl"}, false, false, true, 0},
                    TagPressCase{"InactiveButton", {"FireControl"}, false, true, false, 0}),
    [](const testing::TestParamInfo<TagPressCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::core_test
