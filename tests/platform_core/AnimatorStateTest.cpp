// The animator plays the first state, in file order, whose flag conditions all hold; a flag never
// set reads as false.
#include "CoreWorld.hpp"

#include "platform/core/Rendering.hpp"
#include "platform/core/anim/Animator.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

// Checks how an animator picks its state from boolean flags and that the picked state's clip
// reaches the sprite renderer. The table lists states from the most demanding to Idle, which has
// no condition and catches whatever the others let through. Each case loads the same hero, sets
// its flags in order, runs one frame and compares both the state and the sprite. Order in this
// table matters: with Run above RunJump, a running jump would never get past Run.
const json kHeroAnimations = {
    {"states",
     {{{"name", "Slide"}, {"when", {{"Slide", true}}}, {"clip", "slide"}},
      {{"name", "RunJump"}, {"when", {{"Run", true}, {"Jump", true}}}, {"clip", "runjump"}},
      {{"name", "Run"}, {"when", {{"Run", true}}}, {"clip", "run"}},
      {{"name", "Fall"}, {"when", {{"Grounded", false}}}, {"clip", "fall"}},
      {{"name", "Idle"}, {"clip", "idle"}}}},
    {"clips",
     {{"slide", {{"sprites", {"hero_slide"}}}},
      {"runjump", {{"sprites", {"hero_leap"}}}},
      {"run", {{"sprites", {"hero_run"}}}},
      {"fall", {{"sprites", {"hero_fall"}}}},
      {"idle", {{"sprites", {"hero_idle"}}}}}}};

struct StateCase {
    const char* name;
    // A list of pairs and not a map, so a case can set the same flag twice and the order of the
    // calls is kept.
    std::vector<std::pair<const char*, bool>> flags;
    const char* state;
    const char* sprite;
};

class AnimatorState : public CoreWorld, public testing::WithParamInterface<StateCase> {};

TEST_P(AnimatorState, PlaysTheFirstStateWhoseFlagsHold) {
    assets.write("animations/hero.json", kHeroAnimations.dump());
    load({{"objects",
           {{{"name", "Hero"},
             {"components", {{{"type", "SpriteRenderer"}}, {{"type", "Animator"}, {"controller", "hero"}}}}}}}});
    auto& animator = component<Animator>("Hero");
    // Slide, RunJump and Run each need a flag that is true, while Fall needs Grounded to be false,
    // which an unset flag satisfies.
    EXPECT_EQ(animator.currentState(), "Fall") << "chosen as it enters the world, with no flag set";

    for (const auto& [flag, value] : GetParam().flags) animator.SetBool(flag, value);
    // The state is compared after a frame has run, which gives the animator its chance to choose
    // again from the new flags.
    frames(1);
    EXPECT_EQ(animator.currentState(), GetParam().state);
    // The sprite name differs for each clip, so this shows that the clip is playing and not just
    // that the state's name changed.
    EXPECT_EQ(component<SpriteRenderer>("Hero").sprite.name, GetParam().sprite);
}

// In OneOfTwoConditionsIsNotEnough, Jump alone fails RunJump, Run is unset, and Grounded being
// true rules out Fall, so only Idle is left. EarlierStateWins meets the conditions of Slide,
// RunJump and Run together, and file order decides.
INSTANTIATE_TEST_SUITE_P(
    Flags, AnimatorState,
    testing::Values(StateCase{"NoFlagsMeansNotGrounded", {}, "Fall", "hero_fall"},
                    StateCase{"GroundedFallsThroughToIdle", {{"Grounded", true}}, "Idle", "hero_idle"},
                    StateCase{"Running", {{"Grounded", true}, {"Run", true}}, "Run", "hero_run"},
                    StateCase{"BothConditionsHold", {{"Run", true}, {"Jump", true}}, "RunJump", "hero_leap"},
                    StateCase{"OneOfTwoConditionsIsNotEnough", {{"Jump", true}, {"Grounded", true}}, "Idle", "hero_idle"},
                    StateCase{"EarlierStateWins", {{"Run", true}, {"Jump", true}, {"Slide", true}}, "Slide",
                              "hero_slide"},
                    StateCase{"FlagSetFalseAgain", {{"Slide", true}, {"Slide", false}, {"Run", true}}, "Run",
                              "hero_run"}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::core_test
