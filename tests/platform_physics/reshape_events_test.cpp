// What contacts report when a shape is changed where it is: a crouching character's lower box, a
// sinking platform that stops being solid. The neighbour is a unit box at the origin; the reshaped
// shape's body sits at x = 1, so a unit box there touches the neighbour face to face.
#include "PhysicsScene.hpp"

#include <gtest/gtest.h>

namespace starhop::physics::test {
namespace {

using Kind = ContactEvent::Kind;

// Body owner and shape owner get different numbers, so an event that mixes up the two, or the two
// sides, does not match.
constexpr OwnerId kNeighbour = 1, kNeighbourCollider = 11;
constexpr OwnerId kMover = 2, kMoverCollider = 22;
// With half widths of 0.5 on both sides, the faces meet exactly at x = 0.5.
constexpr Vec2 kMoverPosition{1, 0};
// Long enough for an untouched dynamic body to fall asleep, so the change has to wake what it affects.
constexpr int kSettleSteps = 60;
// Clears bit 0 and keeps bits 1 to 31. The cases using it count on the neighbour being on layer 0.
constexpr uint32_t kAllButLayer0 = ~1u;

// Shapes of the mover, relative to its body at x = 1; the neighbour's right face is at x = 0.5.
struct MoverShape {
    // Half extents, so a value of 0.5 makes a side one unit long.
    Vec2 halfSize;
    Vec2 offset;
};
// Spans x = 0.5 to 1.5 in the world: the body's 1, plus offset 0, plus or minus 0.5.
constexpr MoverShape kTouching{{0.5f, 0.5f}, {0, 0}};
// The left face is 1 - 0.2 - 0.3 = 0.5 and the right face moves in to 1.1, so the size changes
// while the touch must survive.
constexpr MoverShape kKeepsNearFace{{0.3f, 0.5f}, {-0.2f, 0}}; // narrower, left face still at 0.5
// The right face stays at 1 + 0.2 + 0.3 = 1.5, and the gap to the neighbour becomes 0.4, far more
// than any contact tolerance at this scale.
constexpr MoverShape kPulledAway{{0.3f, 0.5f}, {0.2f, 0}};     // left face at 0.9

// The owner is the same in each def built here, so events before and after a change can be matched
// against one set of ids. Fields not set here, such as layer and friction, keep the ShapeDef
// defaults.
ShapeDef moverDef(MoverShape shape, bool trigger, uint32_t collidesWith = kAllLayers) {
    ShapeDef def;
    def.halfSize = shape.halfSize;
    def.offset = shape.offset;
    def.isTrigger = trigger;
    def.collidesWith = collidesWith;
    def.owner = kMoverCollider;
    return def;
}

// One change of one shape. Both defs are complete descriptions of the mover's shape, so a case can
// alter size, trigger flag and mask at once, as the one that turns trigger while pulling away
// does.
struct ReshapeCase {
    const char* name;
    BodyType mover;
    BodyType neighbour;
    bool neighbourIsTrigger;
    // Tells SetUp whether settling must give exactly one event or none. It is false for a
    // kinematic solid against a static solid even though they touch, as that pair does not meet.
    bool meetsBefore;
    ShapeDef before;
    ShapeDef after;
    std::vector<Kind> reported; // on the step right after the change, and nothing later
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ReshapeCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const ReshapeCase& c, std::ostream* out) {
    *out << c.name;
}

// Builds the two bodies and lets them settle before each test body runs, leaving the mover's shape
// id ready to be changed.
class Reshape : public testing::TestWithParam<ReshapeCase> {
protected:
    // The setup is here and not in a constructor because the ASSERT macros return from the
    // function, which a constructor does not allow. A fatal failure here also keeps the test body
    // from running on a broken scene.
    void SetUp() override {
        const ReshapeCase& c = GetParam();
        scene.place({.type = c.neighbour,
                     .owner = kNeighbour,
                     .shapeOwner = kNeighbourCollider,
                     .trigger = c.neighbourIsTrigger});
        BodyDef body;
        body.type = c.mover;
        body.position = kMoverPosition;
        body.owner = kMover;
        moverBody = scene.world.createBody(body);
        // The mover's shape is added directly because the case supplies a whole ShapeDef, the same
        // type that reshape takes later.
        mover = scene.world.addShape(moverBody, c.before);
        // An id of 0 means that the shape was refused, and then the change would have nothing to
        // act on.
        ASSERT_NE(mover, 0u);
        // Running the settling steps also takes the first begin event out of the way, so the test
        // body sees only what the change causes. A count of 1 also rules out an end and a new
        // begin during settling.
        ASSERT_EQ(scene.run(kSettleSteps).size(), c.meetsBefore ? 1u : 0u)
            << "the two meet before the change";
    }

    PhysicsScene scene;
    BodyId moverBody = 0;
    ShapeId mover = 0;
};

// The kind of a meeting depends on the pair, not on the mover alone. A solid beside a trigger
// already meets it as a trigger overlap, so turning the mover into a trigger as well reports
// nothing. Beside a solid, the same change ends a collision and begins a trigger overlap, giving
// two events.
TEST_P(Reshape, ReportsOnlyWhatStartsOrStops) {
    const ReshapeCase& c = GetParam();
    // The change is made between steps, and its events are collected from the step that follows.
    scene.world.reshape(mover, c.after);

    const std::vector<ContactEvent> next = scene.run(1);
    // Order counts here: where a meeting changes kind, the end of the old one has to come before
    // the begin of the new one. A listener that tracks what it touches would otherwise drop the
    // new meeting.
    EXPECT_EQ(kindsOf(next), c.reported);
    // End events are checked as well as begins, so a meeting that stopped must still name both
    // owners on both sides. With no events the loop checks nothing, and the comparison above has
    // already settled the case.
    for (const ContactEvent& event : next)
        EXPECT_TRUE(joins(event, kNeighbour, kNeighbourCollider, kMover, kMoverCollider))
            << "same shape, same owner";
    // Catches an event that comes late, or a pair that flickers between begin and end after the
    // change.
    EXPECT_TRUE(scene.run(kSettleSteps).empty()) << "nothing further while nothing else changes";
}

// Dynamic movers are paired by Box2D, kinematic ones against static neighbours by the module's own
// trigger tracking; static movers are platforms changing under a dynamic neighbour.
INSTANTIATE_TEST_SUITE_P(Cases, Reshape,
                         testing::Values(ReshapeCase{"SolidTouchGoesOn",
                                                     BodyType::Dynamic,
                                                     BodyType::Static,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, false),
                                                     moverDef(kKeepsNearFace, false),
                                                     {}},
                                         ReshapeCase{"SolidTouchStops",
                                                     BodyType::Dynamic,
                                                     BodyType::Static,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, false),
                                                     moverDef(kPulledAway, false),
                                                     {Kind::CollisionEnd}},
                                         ReshapeCase{"SolidTouchStarts",
                                                     BodyType::Dynamic,
                                                     BodyType::Static,
                                                     false,
                                                     false,
                                                     moverDef(kPulledAway, false),
                                                     moverDef(kTouching, false),
                                                     {Kind::CollisionBegin}},
                                         ReshapeCase{"TriggerOverlapGoesOn",
                                                     BodyType::Dynamic,
                                                     BodyType::Static,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, true),
                                                     moverDef(kKeepsNearFace, true),
                                                     {}},
                                         ReshapeCase{"TriggerOverlapStops",
                                                     BodyType::Dynamic,
                                                     BodyType::Static,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, true),
                                                     moverDef(kPulledAway, true),
                                                     {Kind::TriggerEnd}},
                                         ReshapeCase{"TriggerOverlapStarts",
                                                     BodyType::Dynamic,
                                                     BodyType::Static,
                                                     false,
                                                     false,
                                                     moverDef(kPulledAway, true),
                                                     moverDef(kTouching, true),
                                                     {Kind::TriggerBegin}},
                                         ReshapeCase{"SolidTurningTrigger",
                                                     BodyType::Dynamic,
                                                     BodyType::Static,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, false),
                                                     moverDef(kTouching, true),
                                                     {Kind::CollisionEnd, Kind::TriggerBegin}},
                                         ReshapeCase{"TriggerTurningSolid",
                                                     BodyType::Dynamic,
                                                     BodyType::Static,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, true),
                                                     moverDef(kTouching, false),
                                                     {Kind::TriggerEnd, Kind::CollisionBegin}},
                                         ReshapeCase{"SolidTurningTriggerWhilePullingAway",
                                                     BodyType::Dynamic,
                                                     BodyType::Static,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, false),
                                                     moverDef(kPulledAway, true),
                                                     {Kind::CollisionEnd}},
                                         ReshapeCase{"SolidTurningTriggerBesideATrigger",
                                                     BodyType::Dynamic,
                                                     BodyType::Static,
                                                     true,
                                                     true,
                                                     moverDef(kTouching, false),
                                                     moverDef(kTouching, true),
                                                     {}},
                                         ReshapeCase{"SolidDroppingTheNeighboursLayer",
                                                     BodyType::Dynamic,
                                                     BodyType::Static,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, false),
                                                     moverDef(kTouching, false, kAllButLayer0),
                                                     {Kind::CollisionEnd}},
                                         ReshapeCase{"SolidTakingTheNeighboursLayer",
                                                     BodyType::Dynamic,
                                                     BodyType::Static,
                                                     false,
                                                     false,
                                                     moverDef(kTouching, false, kAllButLayer0),
                                                     moverDef(kTouching, false),
                                                     {Kind::CollisionBegin}},
                                         ReshapeCase{"PlatformTouchGoesOn",
                                                     BodyType::Static,
                                                     BodyType::Dynamic,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, false),
                                                     moverDef(kKeepsNearFace, false),
                                                     {}},
                                         ReshapeCase{"PlatformTouchStops",
                                                     BodyType::Static,
                                                     BodyType::Dynamic,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, false),
                                                     moverDef(kPulledAway, false),
                                                     {Kind::CollisionEnd}},
                                         ReshapeCase{"PlatformTurningTrigger",
                                                     BodyType::Static,
                                                     BodyType::Dynamic,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, false),
                                                     moverDef(kTouching, true),
                                                     {Kind::CollisionEnd, Kind::TriggerBegin}},
                                         ReshapeCase{"KinematicTriggerOverlapGoesOn",
                                                     BodyType::Kinematic,
                                                     BodyType::Static,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, true),
                                                     moverDef(kKeepsNearFace, true),
                                                     {}},
                                         ReshapeCase{"KinematicTriggerOverlapStops",
                                                     BodyType::Kinematic,
                                                     BodyType::Static,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, true),
                                                     moverDef(kPulledAway, true),
                                                     {Kind::TriggerEnd}},
                                         ReshapeCase{"KinematicTriggerOverlapStarts",
                                                     BodyType::Kinematic,
                                                     BodyType::Static,
                                                     false,
                                                     false,
                                                     moverDef(kPulledAway, true),
                                                     moverDef(kTouching, true),
                                                     {Kind::TriggerBegin}},
                                         ReshapeCase{"KinematicSolidTurningTrigger",
                                                     BodyType::Kinematic,
                                                     BodyType::Static,
                                                     false,
                                                     false,
                                                     moverDef(kTouching, false),
                                                     moverDef(kTouching, true),
                                                     {Kind::TriggerBegin}},
                                         ReshapeCase{"KinematicTriggerTurningSolid",
                                                     BodyType::Kinematic,
                                                     BodyType::Static,
                                                     false,
                                                     true,
                                                     moverDef(kTouching, true),
                                                     moverDef(kTouching, false),
                                                     {Kind::TriggerEnd}},
                                         ReshapeCase{"KinematicTriggerTurningSolidBesideATrigger",
                                                     BodyType::Kinematic,
                                                     BodyType::Static,
                                                     true,
                                                     true,
                                                     moverDef(kTouching, true),
                                                     moverDef(kTouching, false),
                                                     {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// No step is run between the change and the queries, so the new size must be visible at once and
// not wait for the next step.
TEST(ReshapeShape, QueriesSeeTheNewSize) {
    PhysicsScene scene;
    const Placed box = scene.place({.owner = kMover});
    ShapeDef wide;
    wide.halfSize = {2, 0.5f};
    // A ShapeDef carries its own owner, so it is named again here, and the queries below expect to
    // find it.
    wide.owner = kMover;
    scene.world.reshape(box.shape, wide);

    // The circle covers x = 1.4 to 1.6. The unit box ended at 0.5, so just the widened box, which
    // reaches 2, can be found there.
    EXPECT_EQ(scene.world.overlapCircle({1.5f, 0}, 0.1f, kAllLayers), std::vector<OwnerId>{kMover});
    // The ray runs from x = 5 to x = 0 and would have met the old right face at 0.5. Meeting it at
    // 2 shows that rays see the change too.
    const std::optional<RayHit> hit = scene.world.raycast({5, 0}, {-1, 0}, 5, kAllLayers);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.x, 2.0f, 1e-4f);
}

// A def addShape refuses, or a box turned into a circle, leaves the shape as it was.
struct RefusedCase {
    const char* name;
    // Wrong in a single respect, so a failure points to the one check that let it through.
    ShapeDef def;
};

// Gives failures the case name, as for ReshapeCase; each parameter type needs its own overload.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class ReshapeRefused : public testing::TestWithParam<RefusedCase> {};

// The refused defs start from the pulled-away shape under another owner. If one were applied in
// part, the contact would end or the owner found by the query would change, and one of the two
// checks at the end would notice.
TEST_P(ReshapeRefused, LeavesTheShapeAndItsContactAlone) {
    PhysicsScene scene;
    scene.place({.owner = kNeighbour});
    const Placed mover =
        scene.place({.type = BodyType::Dynamic, .position = kMoverPosition, .owner = kMover});
    // Proves that there is a contact to lose, and takes its begin event so that the next run
    // should be silent.
    ASSERT_EQ(kindsOf(scene.run(1)), std::vector<Kind>{Kind::CollisionBegin});

    scene.world.reshape(mover.shape, GetParam().def);
    EXPECT_TRUE(scene.run(kSettleSteps).empty());
    // The circle covers x = 1.35 to 1.45, inside the right part of the original box, which ends at
    // 1.5. The def's owner is kMoverCollider, so finding kMover shows that the owner was left
    // alone as well.
    EXPECT_EQ(scene.world.overlapCircle({1.4f, 0}, 0.05f, kAllLayers), std::vector<OwnerId>{kMover});
}

// Starts from a valid def and spoils one field through the callback. For ZeroWidth, the half size
// goes from {0.3, 0.5} to {0, 0.5}. The lambdas passed in must capture nothing, since only then do
// they convert to a plain function pointer.
ShapeDef refused(void (*change)(ShapeDef&)) {
    ShapeDef def = moverDef(kPulledAway, false);
    change(def);
    return def;
}

// Layer 32 is the first one out of range, because a 32-bit mask has bits 0 to 31. The circle case
// keeps its other fields valid, so the change of kind alone has to be refused.
INSTANTIATE_TEST_SUITE_P(
    Defs, ReshapeRefused,
    testing::Values(RefusedCase{"ZeroWidth", refused([](ShapeDef& d) { d.halfSize.x = 0; })},
                    RefusedCase{"NegativeHeight", refused([](ShapeDef& d) { d.halfSize.y = -1; })},
                    RefusedCase{"LayerOutOfRange", refused([](ShapeDef& d) { d.layer = 32; })},
                    RefusedCase{"BoxIntoCircle",
                                refused([](ShapeDef& d) { d.kind = ShapeDef::Kind::Circle; })}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers two kinds of unknown id: one just past the only shape placed, and one whose shape has
// been removed.
TEST(ReshapeShape, UnknownIdChangesNothing) {
    PhysicsScene scene;
    const Placed box = scene.place({.owner = kMover});
    scene.world.reshape(box.shape + 1, moverDef(kPulledAway, true));
    scene.world.removeShape(box.shape);
    // Reshaping after the removal must not bring the shape back under its old id.
    scene.world.reshape(box.shape, moverDef(kPulledAway, true));
    EXPECT_TRUE(scene.run(1).empty());
    // The circle reaches one unit around the origin, where both the original box and the
    // pulled-away shape would lie, so an empty result rules out either one.
    EXPECT_TRUE(scene.world.overlapCircle({0, 0}, 1, kAllLayers).empty());
}

// The mass is set for the body as a whole and has to survive changes to the shapes from which a
// physics engine would normally work it out.
TEST(ReshapeShape, DynamicBodyKeepsTheMassTheGameAskedFor) {
    PhysicsScene scene;
    const Placed crate = scene.place({.type = BodyType::Dynamic, .owner = kMover}, 2.5f);
    // The area falls from 1 x 1 to 0.6 x 1, so a mass recomputed at the old density would drop
    // from 2.5 to 1.5.
    scene.world.reshape(crate.shape, moverDef(kPulledAway, false));
    EXPECT_FLOAT_EQ(scene.world.mass(crate.body), 2.5f) << "smaller box";
    // A trigger adds no solid area, so nothing remains from which a mass could be derived, yet the
    // body must keep its 2.5.
    scene.world.reshape(crate.shape, moverDef(kPulledAway, true));
    EXPECT_FLOAT_EQ(scene.world.mass(crate.body), 2.5f) << "only a trigger left";
}

// A contact that is already touching holds a mixed friction value. The test checks that a reshape
// refreshes this value without ending the touch and starting it again.
TEST(ReshapeShape, NewFrictionGripsTheGroundAlreadyTouched) {
    // Gravity is needed here because friction grows with the force pressing the box onto the
    // ground; without it, no friction value would slow the slider.
    PhysicsScene scene(kEarthGravity);
    // The ground's top is at y = 0.5, so a unit box centred at y = 1 starts resting on it. A half
    // width of 50 leaves plenty of room to slide.
    scene.place({.halfSize = {50, 0.5f}, .owner = kNeighbour, .friction = 1.0f});
    const Placed slider = scene.place({.type = BodyType::Dynamic, .position = {0, 1}, .owner = kMover});
    scene.world.setVelocity(slider.body, {3, 0});
    // These steps show sliding without loss of speed, and they use up the begin event that would
    // otherwise appear in the later run.
    scene.run(10);
    ASSERT_NEAR(scene.world.velocity(slider.body).x, 3.0f, 1e-3f)
        << "no grip: the contact mixes in friction 0";

    // Size and offset stay at their defaults, so friction is what changes for the contact.
    ShapeDef grippy;
    grippy.friction = 1.0f;
    grippy.owner = kMover;
    scene.world.reshape(slider.shape, grippy);
    // Replacing the shape by removing and adding it could report an end and a begin here, which a
    // game would take for leaving the ground and landing.
    EXPECT_TRUE(scene.run(30).empty()) << "the touch goes on";
    // With friction 1 the box slows at about the rate of gravity, so a speed of 3 is gone in
    // roughly 0.31 seconds.
    EXPECT_NEAR(scene.world.velocity(slider.body).x, 0.0f, 1e-3f);
}

// Two changes fall between the same two steps: the first ends a collision and the second alters
// what kind of meeting the pair would have. The event must describe the meeting that ended, not
// the shape as it is now.
TEST(ReshapeShape, EndPendingFromBeforeTheChangeKeepsItsKind) {
    PhysicsScene scene;
    const Placed ground = scene.place({.owner = kNeighbour});
    const Placed crate =
        scene.place({.type = BodyType::Dynamic, .position = kMoverPosition, .owner = kMover});
    scene.run(1);

    // Must come before the reshape: the collision ends here, but its event is not collected until
    // the next run.
    scene.world.setEnabled(ground.body, false);
    // The crate stays in place and only becomes a trigger. No trigger overlap may begin, because
    // the ground is already disabled.
    scene.world.reshape(crate.shape, moverDef(kTouching, true));
    // A single event is expected. A TriggerEnd would leave a listener that had counted a collision
    // begin without its matching end.
    EXPECT_EQ(kindsOf(scene.run(1)), std::vector<Kind>{Kind::CollisionEnd}) << "it ended as a collision";
}

} // namespace
} // namespace starhop::physics::test
