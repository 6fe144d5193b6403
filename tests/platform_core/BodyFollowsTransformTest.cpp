// A collider's body goes where its object's transform goes, by the next physics step, whatever moved
// the transform: the object itself, a parent, a grandparent, or hanging it under another object.
#include "CoreWorld.hpp"

#include "platform/core/Physics2D.hpp"

#include <functional>

namespace starhop::core_test {
namespace {

using nlohmann::json;

// Moves a crate's collider from x = 0 to x = 20 in several ways and asks the physics world where
// it now is. The crate hangs under a cart, which hangs under a yard, and a separate depot waits at
// x = 20. Each case supplies a function that is handed all four objects and changes one transform.
// Overlap probes before and after then tell whether the physics body followed, without reading any
// transform.
struct MoveCase {
    const char* name;
    std::function<void(GameObject& crate, GameObject& cart, GameObject& yard, GameObject& depot)> move;
};

class BodyFollowsTransform : public CoreWorld, public testing::WithParamInterface<MoveCase> {
protected:
    // The mask has all its bits set, so the probe sees every layer. Its radius of 0.1 stays well
    // within the crate, which reaches 0.5 to each side of its centre.
    bool solidAt(float x) { return overlapCircle({x, 0}, 0.1f, LayerMask{~0u}); }
};

TEST_P(BodyFollowsTransform, ByTheNextStep) {
    // Neither crate nor cart gives a position, so both start at the yard's origin and moving any
    // of the three by 20 carries the crate to 20.
    const json crate = {{"name", "Crate"}, {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 1}}}}}};
    const json cart = {{"name", "Cart"}, {"children", {crate}}};
    const json yard = {{"name", "Yard"}, {"position", {0, 0}}, {"children", {cart}}};
    const json depot = {{"name", "Depot"}, {"position", {20, 0}}};
    load({{"objects", {yard, depot}}});
    // Physics steps are rarer than frames, so two frames are run to be sure that a step falls
    // among them.
    frames(2);
    // Without this, the later check that x = 0 is empty would also pass for a crate that never had
    // a body.
    ASSERT_TRUE(solidAt(0));

    GetParam().move(object("Crate"), object("Cart"), object("Yard"), object("Depot"));
    frames(2);
    // Both places are probed, so a body left behind at the old spot fails the test even if one
    // appears at the new spot.
    EXPECT_FALSE(solidAt(0));
    EXPECT_TRUE(solidAt(20));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, BodyFollowsTransform,
    testing::Values(MoveCase{"Itself",
                             [](GameObject& crate, GameObject&, GameObject&, GameObject&) {
                                 crate.transform().setPosition({20, 0, 0});
                             }},
                    MoveCase{"Parent",
                             [](GameObject&, GameObject& cart, GameObject&, GameObject&) {
                                 cart.transform().setPosition({20, 0, 0});
                             }},
                    MoveCase{"Grandparent",
                             [](GameObject&, GameObject&, GameObject& yard, GameObject&) {
                                 yard.transform().setPosition({20, 0, 0});
                             }},
                    MoveCase{"HungUnderAnother",
                             [](GameObject& crate, GameObject&, GameObject&, GameObject& depot) {
                                 // With false the crate keeps its local position of 0 under the
                                 // new parent, so it lands on the depot at x = 20 and does not
                                 // stay where it was.
                                 crate.transform().setParent(&depot.transform(), false);
                             }}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::core_test
