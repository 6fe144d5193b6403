// A collider on a child object with no body of its own rides the nearest body up its parent chain.
// Switching the child off takes its shape out of the world while the body goes on: what it touched
// sees the contact end, probes stop seeing it, and it comes back when the child is switched on again.
// Switching the body's own object off and on leaves the rider as it was.
#include "ColliderParts.hpp"
#include "CoreWorld.hpp"

#include "platform/core/Physics2D.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

const json kGround = {
    {"name", "Ground"}, {"layer", "Ground"}, {"position", {0, 0}}, {"components", {box({10, 1}), kProbe}}};

// A cart whose only collider is on its wheel, a child without a body.
json cart(float y) {
    return {{"name", "Cart"},
            {"layer", "Player"},
            {"position", {0, y}},
            {"components", {{{"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}}}},
            {"children", {{{"name", "Wheel"}, {"layer", "Player"}, {"components", {box({1, 1}), kProbe}}}}}};
}

class RidingCollider : public CoreWorld {
protected:
    float cartHeight() { return object("Cart").transform().position().y; }
};

TEST_F(RidingCollider, SwitchedOffRiderLetsItsBodyFallThroughAndEndsItsContact) {
    load({{"objects", {kGround, cart(1.0f)}}});
    frames(30);
    ASSERT_NEAR(cartHeight(), 1.0f, 0.05f) << "the wheel holds the cart on the ground";
    ASSERT_EQ(Journal::of("Ground"), (std::vector<std::string>{"collision enter Cart"}));
    const LayerMask wheelLayer{1u << layerFromName("Player")};
    ASSERT_TRUE(overlapCircle({0, cartHeight()}, 0.1f, wheelLayer));

    object("Wheel").setActive(false);
    EXPECT_FALSE(overlapCircle({0, cartHeight()}, 0.1f, wheelLayer)) << "probes no longer see the wheel";
    frames(60);

    EXPECT_LT(cartHeight(), -1.0f) << "nothing holds the cart up any more";
    EXPECT_EQ(Journal::of("Ground"),
              (std::vector<std::string>{"collision enter Cart", "collision exit Cart"}));
    EXPECT_EQ(Journal::of("Wheel"), (std::vector<std::string>{"collision enter Ground"}))
        << "a switched-off object hears nothing";
}

TEST_F(RidingCollider, SwitchedOffTriggerRiderEndsItsOverlapAndBeginsItAgainWhenBack) {
    load(
        {{"objects",
          {kGround,
           {{"name", "Crane"},
            {"position", {0, 0}},
            {"components", {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}}}},
            {"children", {{{"name", "Hook"}, {"layer", "Player"}, {"components", {box({1, 1}, true)}}}}}}}}});
    frames(5);
    ASSERT_EQ(Journal::of("Ground"), (std::vector<std::string>{"trigger enter Hook"}));

    object("Hook").setActive(false);
    frames(5);
    object("Hook").setActive(true);
    frames(5);

    EXPECT_EQ(Journal::of("Ground"),
              (std::vector<std::string>{"trigger enter Hook", "trigger exit Hook", "trigger enter Hook"}));
}

// Switches applied between two frames, then the cart is left to settle.
struct SwitchCase {
    const char* name;
    std::vector<std::pair<const char*, bool>> switches; // object, active
    bool heldUp;
};

class RiderSwitches : public RidingCollider, public testing::WithParamInterface<SwitchCase> {};

TEST_P(RiderSwitches, TheWheelHoldsTheCartExactlyWhenItEndsUpActive) {
    load({{"objects", {kGround, cart(1.0f)}}});
    frames(30);
    for (const auto& [name, active] : GetParam().switches)
        object(name).setActive(active);
    frames(60);

    if (GetParam().heldUp)
        EXPECT_NEAR(cartHeight(), 1.0f, 0.05f);
    else
        EXPECT_LT(cartHeight(), -1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, RiderSwitches,
    testing::Values(
        SwitchCase{"RiderOffAndOn", {{"Wheel", false}, {"Wheel", true}}, true},
        SwitchCase{"CarrierOffAndOn", {{"Cart", false}, {"Cart", true}}, true},
        SwitchCase{"RiderOffWhileCarrierOff", {{"Cart", false}, {"Wheel", false}, {"Cart", true}}, false},
        SwitchCase{"RiderBackWhileCarrierOff",
                   {{"Wheel", false}, {"Cart", false}, {"Wheel", true}, {"Cart", true}},
                   true},
        SwitchCase{"CarrierBackBeforeRider",
                   {{"Wheel", false}, {"Cart", false}, {"Cart", true}, {"Wheel", true}},
                   true}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::core_test
