// A slider holds its value inside its range, however the value arrives: the scene file, code, a
// finger dragging past its ends, or a recorded run.
#include "CoreWorld.hpp"

#include "platform/core/ui/Slider.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

// 200 pixels wide at the left edge of the 1280x720 headless screen.
json volumeScene(float minValue, float maxValue, float initial) {
    // With anchor and pivot both at zero, the slider covers x from 0 to 200, so a finger's x is
    // also its distance along the slider.
    return {{"objects",
             {{{"name", "Volume"},
               {"components",
                {{{"type", "RectTransform"}, {"anchor", {0, 0}}, {"pivot", {0, 0}}, {"size", {200, 40}}},
                 {{"type", "Slider"}, {"minValue", minValue}, {"maxValue", maxValue}, {"value", initial}}}}}}}};
}

struct ClampCase {
    const char* name;
    float minValue, maxValue;
    // What is offered to the slider; held is what it must report afterwards. In the backwards case
    // the range 1 to 0 still has 1 as its top, so 3 is held at 1.
    float set;
    float held;
};

class SliderClamp : public CoreWorld, public testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClamp, HoldsItsValueInsideItsRange) {
    const ClampCase& c = GetParam();
    load(volumeScene(c.minValue, c.maxValue, c.set));
    auto& slider = component<Slider>("Volume");
    EXPECT_FLOAT_EQ(slider.value(), c.held) << "from the scene file";

    // This moves the slider off the value the scene gave it. Without it, a recorded value that was
    // ignored would go unnoticed in cases such as Inside, where 0.25 would simply still be there.
    slider.setValue(c.minValue);
    InputFrame recorded;
    // Recorded values find their slider by the name of its object.
    recorded.sliderValues = {{"Volume", c.set}};
    frames(1, recorded);
    EXPECT_FLOAT_EQ(slider.value(), c.held) << "from a recorded run";
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SliderClamp,
    testing::Values(ClampCase{"Inside", 0, 1, 0.25f, 0.25f}, ClampCase{"AboveTheTop", 0, 1, 2, 1},
                    ClampCase{"BelowTheBottom", 0, 1, -1, 0}, ClampCase{"NegativeRange", -5, -1, 0, -1},
                    ClampCase{"RangeGivenBackwards", 1, 0, 3, 1}),
    [](const testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

class SliderDrag : public CoreWorld {};

TEST_F(SliderDrag, FingerPastEitherEndGivesThatEnd) {
    load(volumeScene(10, 20, 15));
    auto& slider = component<Slider>("Volume");
    // The pointer id stays 7 throughout, so the press and the moves belong to one drag. A y of 20
    // is halfway up the 40 pixel high slider.
    auto finger = [](PointerEvent::Kind kind, float x) {
        InputFrame input;
        input.pointers = {{kind, 7, x, 20}};
        return input;
    };
    // The press has to land on the slider to begin the drag. 50 of 200 pixels is a quarter of the
    // way, and a quarter of the range 10 to 20 gives 12.5.
    frames(1, finger(PointerEvent::Kind::Down, 50));
    EXPECT_FLOAT_EQ(slider.value(), 12.5f);
    // Far outside the slider the drag still counts: unclamped, 900 would give 55 and -300 would
    // give -5, so the ends 20 and 10 are held instead.
    frames(1, finger(PointerEvent::Kind::Move, 900));
    EXPECT_FLOAT_EQ(slider.value(), 20.0f);
    frames(1, finger(PointerEvent::Kind::Move, -300));
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
}

} // namespace
} // namespace starhop::core_test
