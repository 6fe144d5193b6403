// What a trigger reports when the bodies around it are destroyed, disabled, re-enabled or lose shapes.
#include "PhysicsScene.hpp"

#include <gtest/gtest.h>

namespace starhop::physics::test {
namespace {

using Kind = ContactEvent::Kind;

// Boxes placed with only an owner are expected to report that same id as their shape's owner, so
// 77 is what tells the visitor's second shape from its first.
constexpr OwnerId kZone = 5, kVisitor = 7, kSecondCollider = 77;

// A trigger overlapped by a visitor from the start. The dynamic row is paired by Box2D, the others by
// the module's own tracking; both must behave the same.
struct OverlapCase {
    const char* name;
    BodyType zone;
    BodyType visitor;
};

class OverlappingTrigger : public testing::TestWithParam<OverlapCase> {
protected:
    // Both boxes are one unit wide, so centres 0.3 apart leave an overlap 0.7 wide. The step run
    // here uses up the first TriggerBegin, so each test starts with the overlap already reported
    // and sees only what its own actions cause. If the assertion fails, GoogleTest skips the test
    // body.
    void SetUp() override {
        zone = scene.place({.type = GetParam().zone, .owner = kZone, .trigger = true});
        visitor = scene.place({.type = GetParam().visitor, .position = {0.3f, 0}, .owner = kVisitor});
        ASSERT_EQ(kindsOf(scene.run(1)), std::vector<Kind>{Kind::TriggerBegin});
    }

    PhysicsScene scene;
    Placed zone{}, visitor{};
};

// Destroying a body ends its overlaps without an event, unlike disabling it. Running three steps
// instead of one also catches an end that turns up late.
TEST_P(OverlappingTrigger, DestroyingTheVisitorEndsSilently) {
    scene.world.destroyBody(visitor.body);
    EXPECT_TRUE(scene.run(3).empty());
}

TEST_P(OverlappingTrigger, DestroyingTheTriggerEndsSilently) {
    scene.world.destroyBody(zone.body);
    EXPECT_TRUE(scene.run(3).empty());
}

// The three steps after disabling must yield a single end between them, so it is neither lost nor
// repeated while the visitor stays disabled.
TEST_P(OverlappingTrigger, DisablingTheVisitorEndsOnceAndReEnablingBeginsAgain) {
    scene.world.setEnabled(visitor.body, false);
    const std::vector<ContactEvent> disabled = scene.run(3);
    ASSERT_EQ(kindsOf(disabled), std::vector<Kind>{Kind::TriggerEnd});
    EXPECT_TRUE(joins(disabled[0], kZone, kZone, kVisitor, kVisitor));

    scene.world.setEnabled(visitor.body, true);
    EXPECT_EQ(kindsOf(scene.run(1)), std::vector<Kind>{Kind::TriggerBegin}) << "on the very next step";
}

// Disabling, moving and enabling all happen between two steps. At x = 5 the visitor is well past
// the 1.0 at which the boxes touch, so the end from disabling stands and no begin may follow from
// its old place at 0.3.
TEST_P(OverlappingTrigger, VisitorMovedWhileDisabledIsJudgedWhereItIsReEnabled) {
    scene.world.setEnabled(visitor.body, false);
    scene.world.setTransform(visitor.body, {5, 0}, 0);
    scene.world.setEnabled(visitor.body, true);
    EXPECT_EQ(kindsOf(scene.run(2)), std::vector<Kind>{Kind::TriggerEnd}) << "re-enabled away from the zone";

    scene.world.setEnabled(visitor.body, false);
    scene.world.setTransform(visitor.body, {0.3f, 0}, 0);
    // This step passes with the visitor back over the zone but still disabled, so the begin
    // checked below has to come from enabling it and not from the move.
    scene.run(1);
    scene.world.setEnabled(visitor.body, true);
    EXPECT_EQ(kindsOf(scene.run(1)), std::vector<Kind>{Kind::TriggerBegin}) << "re-enabled inside the zone";
}

TEST_P(OverlappingTrigger, DisablingTheTriggerEndsOnce) {
    scene.world.setEnabled(zone.body, false);
    EXPECT_EQ(kindsOf(scene.run(3)), std::vector<Kind>{Kind::TriggerEnd});
}

// The zone's body stays in the world and only its shape goes. That counts as destruction, so it is
// silent, while disabling the same body reports an end.
TEST_P(OverlappingTrigger, RemovingTheTriggerShapeEndsSilently) {
    scene.world.removeShape(zone.shape);
    EXPECT_TRUE(scene.run(3).empty());
}

TEST_P(OverlappingTrigger, RemovingTheVisitorShapeEndsSilently) {
    scene.world.removeShape(visitor.shape);
    EXPECT_TRUE(scene.run(3).empty());
}

TEST_P(OverlappingTrigger, DestroyingADisabledVisitorDropsItsUnpublishedEnd) {
    // The end from disabling is still waiting for the next step when the visitor is destroyed.
    scene.world.setEnabled(visitor.body, false);
    scene.world.destroyBody(visitor.body);
    EXPECT_TRUE(scene.run(3).empty());
}

// Overlaps are tracked for each pair of shapes, not each pair of bodies. The second shape gets its
// own begin although its body is already inside the zone, and it must keep its contact when the
// first shape goes.
TEST_P(OverlappingTrigger, RemovingOneOfTheVisitorsTwoShapesKeepsTheOthersContact) {
    ShapeDef second;
    second.owner = kSecondCollider;
    ASSERT_NE(scene.world.addShape(visitor.body, second), 0u);
    const std::vector<ContactEvent> added = scene.run(1);
    ASSERT_EQ(kindsOf(added), std::vector<Kind>{Kind::TriggerBegin});
    ASSERT_TRUE(joins(added[0], kZone, kZone, kVisitor, kSecondCollider));

    scene.world.removeShape(visitor.shape);
    EXPECT_TRUE(scene.run(1).empty());
    // Disabling shows which contacts are left. Exactly one end may come, carrying collider 77; a
    // second would mean the removed shape's contact had been kept.
    scene.world.setEnabled(visitor.body, false);
    const std::vector<ContactEvent> disabled = scene.run(1);
    ASSERT_EQ(kindsOf(disabled), std::vector<Kind>{Kind::TriggerEnd});
    EXPECT_TRUE(joins(disabled[0], kZone, kZone, kVisitor, kSecondCollider));
}

// The suite's last argument turns each row's name into a test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BodyTypes, OverlappingTrigger,
                         testing::Values(OverlapCase{"StaticZoneDynamicVisitor", BodyType::Static, BodyType::Dynamic},
                                         OverlapCase{"StaticZoneStaticVisitor", BodyType::Static, BodyType::Static},
                                         OverlapCase{"KinematicZoneStaticVisitor", BodyType::Kinematic,
                                                     BodyType::Static}),
                         [](const auto& info) { return std::string(info.param.name); });

// One step has to deliver two kinds of event: the end caused by disabling the leaver beforehand,
// and the begin the step itself finds for the newcomer. The two pairs are 10 units apart and share
// no owner, so the order in the list is the only thing that relates them.
TEST(TriggerLifecycle, EventsFromBetweenStepsComeBeforeTheStepsOwn) {
    constexpr OwnerId kOtherZone = 6, kNewcomer = 8;
    PhysicsScene scene;
    scene.place({.owner = kZone, .trigger = true});
    const Placed leaver = scene.place({.type = BodyType::Dynamic, .owner = kVisitor});
    scene.place({.position = {10, 0}, .owner = kOtherZone, .trigger = true});
    const Placed newcomer = scene.place({.type = BodyType::Dynamic, .position = {20, 0}, .owner = kNewcomer});
    // Uses up the leaver's begin. The newcomer, at x = 20, is still 10 units from the other zone
    // and reports nothing.
    scene.run(1);

    scene.world.setEnabled(leaver.body, false);
    scene.world.setTransform(newcomer.body, {10, 0}, 0);
    const std::vector<ContactEvent> events = scene.run(1);
    ASSERT_EQ(kindsOf(events), (std::vector<Kind>{Kind::TriggerEnd, Kind::TriggerBegin}));
    EXPECT_TRUE(joins(events[0], kZone, kZone, kVisitor, kVisitor));
    EXPECT_TRUE(joins(events[1], kOtherZone, kOtherZone, kNewcomer, kNewcomer));
}

// The holder has no shape while the visitor settles, so nothing can be reported for it early.
// Neither body moves when the trigger is added, so the begin has to come from adding the shape,
// even though the visitor is asleep.
TEST(TriggerLifecycle, ATriggerAddedOntoAVisitorBeginsOnTheNextStep) {
    PhysicsScene scene(kEarthGravity);
    scene.place({.halfSize = {5, 0.5f}});
    scene.place({.type = BodyType::Dynamic, .position = {0, 1}, .owner = kVisitor});
    // Over the visitor's top half, clear of the ground, so the visitor is the only thing it can meet.
    BodyDef holder;
    holder.position = {0, 1.5f};
    const BodyId zoneBody = scene.world.createBody(holder);
    scene.run(180); // the resting visitor falls asleep

    ShapeDef zone;
    zone.isTrigger = true;
    zone.owner = kZone;
    // addShape returns 0 for a definition it refuses. Stopping here keeps a refused shape from
    // looking like a missed event.
    ASSERT_NE(scene.world.addShape(zoneBody, zone), 0u);
    EXPECT_EQ(kindsOf(scene.run(1)), std::vector<Kind>{Kind::TriggerBegin});
}

// The body is disabled before it gets its trigger, so the overlap exists for 180 steps without
// being reported. Enabling the body must then find it within one step.
TEST(TriggerLifecycle, ATriggerAddedToADisabledBodyWaitsUntilItIsEnabled) {
    PhysicsScene scene(kEarthGravity);
    scene.place({.halfSize = {5, 0.5f}});
    scene.place({.type = BodyType::Dynamic, .position = {0, 1}, .owner = kVisitor});
    BodyDef holder;
    holder.position = {0, 1.5f}; // over the visitor's top half, clear of the ground
    const BodyId zoneBody = scene.world.createBody(holder);
    scene.world.setEnabled(zoneBody, false);
    ShapeDef zone;
    zone.isTrigger = true;
    zone.owner = kZone;
    ASSERT_NE(scene.world.addShape(zoneBody, zone), 0u);
    // Only the visitor landing; meanwhile it falls asleep, so enabling the zone has to wake it.
    EXPECT_EQ(kindsOf(scene.run(180)), std::vector<Kind>{Kind::CollisionBegin});

    scene.world.setEnabled(zoneBody, true);
    EXPECT_EQ(kindsOf(scene.run(1)), std::vector<Kind>{Kind::TriggerBegin});
}

} // namespace
} // namespace starhop::physics::test
