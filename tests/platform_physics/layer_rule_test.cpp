// Which overlapping shapes meet, by layer and mask, across the pairs Box2D pairs and those it does not.
#include "PhysicsScene.hpp"

#include <gtest/gtest.h>

namespace starhop::physics::test {
namespace {

using Kind = ContactEvent::Kind;

// Layers above 15 on purpose: Box2D's own filter bits stop there.
constexpr int kHeroLayer = 20, kZoneLayer = 25;
// Masks hold one bit per layer: layer 20 gives 0x00100000 and layer 25 gives 0x02000000, both
// above the low 16 bits.
constexpr uint32_t kHeroBit = 1u << kHeroLayer, kZoneBit = 1u << kZoneLayer;

// One row of the table. Layers and positions are fixed in the test body, so rows differ only in
// body type, trigger flag and mask.
struct MeetCase {
    const char* name;
    BodyType typeA;
    bool triggerA;
    uint32_t maskA;
    BodyType typeB;
    bool triggerB;
    uint32_t maskB;
    std::vector<Kind> expected;
};

class LayerRule : public testing::TestWithParam<MeetCase> {};

TEST_P(LayerRule, OverlappingPairMeetsOnlyWhenTheMasksSaySo) {
    const MeetCase& c = GetParam();
    PhysicsScene scene;
    scene.place({.type = c.typeA, .owner = 1, .trigger = c.triggerA, .layer = kHeroLayer, .collidesWith = c.maskA});
    scene.place({.type = c.typeB,
                 .position = {0.5f, 0},
                 .owner = 2,
                 .trigger = c.triggerB,
                 .layer = kZoneLayer,
                 .collidesWith = c.maskB});
    // Comparing whole lists also checks the count, so a pair reported twice in its first step
    // fails, and an empty list demands silence.
    EXPECT_EQ(kindsOf(scene.run(1)), c.expected);
}

const auto kDynamic = BodyType::Dynamic, kStatic = BodyType::Static, kKinematic = BodyType::Kinematic;

// Two solids need each mask to hold the other's layer. With one trigger in the pair, the trigger's
// mask decides alone: a solid with mask 0 still meets a trigger holding kHeroBit, while a solid
// accepting all layers does not meet a trigger holding just kZoneBit.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerRule,
    testing::Values(
        MeetCase{"SolidsAcceptingEachOther", kDynamic, false, kZoneBit, kStatic, false, kHeroBit, {Kind::CollisionBegin}},
        MeetCase{"SolidAcceptedOnlyOneWay", kDynamic, false, kZoneBit, kStatic, false, 0, {}},
        MeetCase{"TwoStaticSolidsNeverMeet", kStatic, false, kAllLayers, kStatic, false, kAllLayers, {}},
        MeetCase{"TriggerAcceptsSolidThatIgnoresIt", kDynamic, false, 0, kStatic, true, kHeroBit, {Kind::TriggerBegin}},
        MeetCase{"TriggerIgnoresSolidThatAcceptsIt", kDynamic, false, kAllLayers, kStatic, true, kZoneBit, {}},
        MeetCase{"KinematicTriggerAcceptsStaticSolid", kStatic, false, 0, kKinematic, true, kHeroBit,
                 {Kind::TriggerBegin}},
        MeetCase{"KinematicTriggerIgnoresStaticSolid", kStatic, false, kAllLayers, kKinematic, true, kZoneBit, {}},
        MeetCase{"TwoStaticTriggersMeetOnce", kStatic, true, kAllLayers, kStatic, true, kAllLayers,
                 {Kind::TriggerBegin}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayerRule, ShapesOnTheSameBodyNeverMeet) {
    PhysicsScene scene;
    for (BodyType type : {BodyType::Static, BodyType::Kinematic, BodyType::Dynamic}) {
        BodyDef def;
        def.type = type;
        const BodyId body = scene.world.createBody(def);
        ShapeDef solid;
        ShapeDef trigger;
        trigger.isTrigger = true;
        // A refused shape would leave nothing to overlap and let the final check pass for the
        // wrong reason.
        ASSERT_NE(scene.world.addShape(body, solid), 0u);
        ASSERT_NE(scene.world.addShape(body, trigger), 0u);
        // Distinct enum values put the three bodies 10 units apart, so the overlaps left are
        // between shapes of one body.
        scene.world.setTransform(body, {10.0f * static_cast<float>(type), 0}, 0);
    }
    EXPECT_TRUE(scene.run(2).empty());
}

} // namespace
} // namespace starhop::physics::test
