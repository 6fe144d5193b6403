// Buttons calling script operations named in the scene file: the call made on click, and the scene
// refused when the call cannot be made.
#include "CoreWorld.hpp"

#include "platform/core/Registry.hpp"
#include "platform/core/SceneError.hpp"
#include "platform/core/ui/Button.hpp"

#include <gtest/gtest.h>

namespace starhop::core_test {
namespace {

using nlohmann::json;

// Records what the scene's buttons asked of it.
class MenuProbe : public Behaviour {
public:
    // Shared by all instances, because the scene creates the component and the tests never hold
    // one. It outlives each world, so the fixture has to empty it.
    static inline std::vector<std::string> calls;
    // The three operations cover the kinds of argument a call can carry: text, a whole number and
    // none.
    void Open(const std::string& scene) { calls.push_back("Open " + scene); }
    void Pick(int index) { calls.push_back("Pick " + std::to_string(index)); }
    void Back() { calls.push_back("Back"); }
};

class ButtonCallTest : public CoreWorld {
protected:
    // Runs anew for each test, ahead of any load, so that the scene can find the MenuProbe type
    // and its operations by name.
    ButtonCallTest() {
        ComponentRegistry::instance()
            .add<MenuProbe>("MenuProbe")
            .method("Open", &MenuProbe::Open)
            .method("Pick", &MenuProbe::Pick)
            .method("Back", &MenuProbe::Back);
        MenuProbe::calls.clear();
    }

    // Calls point at their target by the id "menu", not by the object's name "Menu". Only the
    // button's call list changes from test to test.
    json sceneWithCalls(json calls) {
        return {{"scene", "Menu"},
                {"objects",
                 {{{"id", "menu"}, {"name", "Menu"}, {"components", {{{"type", "MenuProbe"}}}}},
                  {{"name", "PlayButton"}, {"components", {{{"type", "Button"}, {"onClick", calls}}}}}}}};
    }
};

TEST_F(ButtonCallTest, AClickMakesEveryCallOfTheSceneInOrderWithItsArgument) {
    // The number 7 arrives as an int and is written back as "Pick 7", so the log shows both the
    // order and the converted arguments.
    load(sceneWithCalls({{{"target", "menu"}, {"script", "MenuProbe"}, {"method", "Open"}, {"argument", "Level01"}},
                         {{"target", "menu"}, {"script", "MenuProbe"}, {"method", "Pick"}, {"argument", 7}},
                         {{"target", "menu"}, {"script", "MenuProbe"}, {"method", "Back"}}}));
    component<Button>("PlayButton").click();
    EXPECT_EQ(MenuProbe::calls, (std::vector<std::string>{"Open Level01", "Pick 7", "Back"}));
}

TEST_F(ButtonCallTest, ACallToAnObjectThatIsGoneIsSkipped) {
    load(sceneWithCalls({{{"target", "menu"}, {"script", "MenuProbe"}, {"method", "Back"}}}));
    world().destroy(&object("Menu"));
    // Destroying takes effect when the frame ends, so a click before this line would still find
    // the menu.
    frames(1);
    component<Button>("PlayButton").click();
    EXPECT_TRUE(MenuProbe::calls.empty());
}

struct BadCall {
    const char* label;
    json call;
    // Part of the expected error text, enough to tell this refusal from the others.
    const char* problem;
};

// Inherits the fixture as well, so MenuProbe is registered here too and a refusal comes from the
// call itself.
class ButtonCallRefusal : public ButtonCallTest, public testing::WithParamInterface<BadCall> {};

TEST_P(ButtonCallRefusal, TheSceneIsRefusedNamingTheButtonAndTheField) {
    try {
        load(sceneWithCalls({GetParam().call}));
        // Reached only if loading did not throw; it ends the test as failed.
        FAIL() << "the scene was accepted";
    } catch (const SceneError& e) {
        std::string message = e.what();
        // The message has to lead the scene's writer to the right object and field, and the next
        // check asks for the actual problem.
        EXPECT_NE(message.find("object \"PlayButton\": field \"Button.onClick\""), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    }
}

// Each row breaks one thing in an otherwise valid call. In scriptNotOnTarget, Button is a known
// type, but the menu object carries only a MenuProbe, so it fails differently from the unknown
// script "Nobody".
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonCallRefusal,
    testing::Values(
        BadCall{"unknownMethod", {{"target", "menu"}, {"script", "MenuProbe"}, {"method", "Fly"}}, "no operation \"Fly\""},
        BadCall{"unknownScript", {{"target", "menu"}, {"script", "Nobody"}, {"method", "Back"}}, "unknown script"},
        BadCall{"scriptNotOnTarget", {{"target", "menu"}, {"script", "Button"}, {"method", "Back"}}, "has no Button"},
        BadCall{"danglingTarget", {{"target", "ghost"}, {"script", "MenuProbe"}, {"method", "Back"}}, "ghost"},
        BadCall{"missingArgument", {{"target", "menu"}, {"script", "MenuProbe"}, {"method", "Open"}}, "text argument"},
        BadCall{"wrongArgument", {{"target", "menu"}, {"script", "MenuProbe"}, {"method", "Pick"}, {"argument", "x"}},
                "whole number"},
        BadCall{"argumentNotTaken", {{"target", "menu"}, {"script", "MenuProbe"}, {"method", "Back"}, {"argument", 1}},
                "takes no argument"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace starhop::core_test
