// Re-parenting that keeps an object where it is on screen, and the half turn about the vertical axis
// that makes a character face the other way.
#include "platform/core/GameObject.hpp"

#include <gtest/gtest.h>

namespace starhop::core_test {
namespace {

// Joining and leaving a parent passes through float rotations and their inverses, so positions
// come back with small rounding errors and cannot be compared exactly. The text tells which step
// failed.
void expectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Matrices are compared because different Euler angles can describe one rotation: a half turn
// about y equals half turns about both x and z.
void expectSameRotation(const Mat3& actual, const Mat3& expected) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(actual.m[i][j], expected.m[i][j], 1e-4f) << i << "," << j;
}

struct ParentCase {
    const char* name;
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
};

class KeepWorldParenting : public testing::TestWithParam<ParentCase> {};

TEST_P(KeepWorldParenting, ChildStaysWhereItIsAndThenFollowsItsParent) {
    const ParentCase& c = GetParam();
    GameObject parent("Platform"), child("Rider");
    parent.transform().setLocalPosition(c.position);
    parent.transform().setLocalEulerAngles(c.euler);
    parent.transform().setLocalScale(c.scale);
    child.transform().setLocalPosition({3, 1, 0.5f});
    child.transform().setLocalEulerAngles({0, 0, 30});
    // Taken while the child has no parent. The parent is later moved but never turned, so this one
    // matrix must hold after joining and again after leaving.
    const Mat3 rotation = child.transform().worldRotation();

    // By default setParent keeps the world placement by working out new local values. In the
    // TurnedInPlane case the parent is at (1, 1) with a 90 degree turn, so a child at (3, 1) is
    // offset by (2, 0) in the world, which becomes (0, -2) along the parent's axes.
    child.transform().setParent(&parent.transform());
    ASSERT_EQ(child.parentObject(), &parent);
    expectNear(child.transform().position(), {3, 1, 0.5f}, "kept on joining");
    expectSameRotation(child.transform().worldRotation(), rotation);
    // Only position and rotation are kept. Under a scaled parent the child's size in the world
    // changes, because its own scale is not adjusted to make up for it.
    EXPECT_EQ(child.transform().localScale(), (Vec3{1, 1, 1})) << "the local scale stays as it was";

    const Vec3 before = child.transform().position();
    // The parent has no parent of its own, so this local step is the same step in the world, and
    // the child must move by exactly that much however the parent is turned or scaled.
    Vec3 moved = c.position + Vec3{2, -1, 0};
    parent.transform().setLocalPosition(moved);
    expectNear(child.transform().position(), before + Vec3{2, -1, 0}, "follows its parent");

    // On leaving, the local values must take over the world ones, including the parent's move: the
    // child stays at (5, 0, 0.5) and does not jump back to where it began.
    child.transform().setParent(nullptr);
    expectNear(child.transform().position(), before + Vec3{2, -1, 0}, "kept on leaving");
    expectSameRotation(child.transform().worldRotation(), rotation);
    // The link is held on both sides, so the parent's list has to drop the child too.
    EXPECT_TRUE(parent.transform().children().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Parents, KeepWorldParenting,
    testing::Values(ParentCase{"Moved", {5, -2, 0}, {}, {1, 1, 1}},
                    ParentCase{"TurnedInPlane", {1, 1, 0}, {0, 0, 90}, {1, 1, 1}},
                    ParentCase{"Scaled", {-4, 2, 0}, {}, {2, 0.5f, 1}},
                    ParentCase{"FacingTheOtherWay", {2, 0, 0}, {0, 180, 0}, {1, 1, 1}},
                    ParentCase{"TurnedAndScaled", {0, 3, 0}, {0, 0, 45}, {1.5f, 1.5f, 1}}),
    [](const testing::TestParamInfo<ParentCase>& info) { return std::string(info.param.name); });

// World values are kept between reads; a change anywhere up the chain must reach every object below.
struct ChainChange {
    const char* name;
    // A plain function pointer is enough because the lambdas in the cases capture nothing. The two
    // fields below are the world values expected of the bottom object once the top has changed.
    void (*change)(Transform& top);
    Vec3 bottomPosition;
    float bottomPlaneAngle;
};

class ChainFollowing : public testing::TestWithParam<ChainChange> {};

TEST_P(ChainFollowing, ABottomObjectReadBeforeAndAfterFollowsTheTop) {
    GameObject top("Wheel"), middle("Arm"), bottom("Seat");
    middle.transform().setParent(&top.transform(), false);
    bottom.transform().setParent(&middle.transform(), false);
    middle.transform().setLocalPosition({2, 0, 0});
    bottom.transform().setLocalPosition({1, 0, 0});
    // This read is part of the test: it makes the bottom object work out its world values before
    // the change. Without it, a change that failed to reach values already kept two levels down
    // could pass unnoticed.
    expectNear(bottom.transform().position(), {3, 0, 0}, "before the change");
    EXPECT_NEAR(bottom.transform().planeAngleDegrees(), 0.0f, 1e-4f);

    // Only the top is touched. The seat starts 2 + 1 = 3 along x, so a quarter turn takes it to
    // (0, 3) with a plane angle of 90, while a scale of 2 doubles both offsets to 6 and leaves the
    // angle at 0.
    GetParam().change(top.transform());
    expectNear(bottom.transform().position(), GetParam().bottomPosition, "after the change");
    EXPECT_NEAR(bottom.transform().planeAngleDegrees(), GetParam().bottomPlaneAngle, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChainFollowing,
    testing::Values(ChainChange{"Moved", [](Transform& t) { t.setLocalPosition({0, 5, 0}); }, {3, 5, 0}, 0.0f},
                    ChainChange{"Turned", [](Transform& t) { t.setLocalEulerAngles({0, 0, 90}); }, {0, 3, 0}, 90.0f},
                    ChainChange{"TurnedBySelf", [](Transform& t) { t.rotateSelf({0, 0, 90}); }, {0, 3, 0}, 90.0f},
                    ChainChange{"Scaled", [](Transform& t) { t.setLocalScale({2, 2, 1}); }, {6, 0, 0}, 0.0f}),
    [](const testing::TestParamInfo<ChainChange>& info) { return std::string(info.param.name); });

TEST(Parenting, WithoutKeepingWorldTheLocalValuesStay) {
    GameObject parent("Platform"), child("Rider");
    parent.transform().setLocalPosition({10, 0, 0});
    child.transform().setLocalPosition({1, 2, 0});
    // With false the local values are left alone and the child jumps with its new parent, from x =
    // 1 to 10 + 1 = 11. Keeping the world placement would have made the local x -9 instead.
    child.transform().setParent(&parent.transform(), false);
    EXPECT_EQ(child.transform().localPosition(), (Vec3{1, 2, 0}));
    expectNear(child.transform().position(), {11, 2, 0}, "moved with the parent");
}

TEST(Parenting, NeverUnderItsOwnChild) {
    GameObject parent("Platform"), child("Rider");
    child.transform().setParent(&parent.transform());
    // Accepting this would close a loop, and a walk up the parents would never reach a top. The
    // call is ignored, and the link made just before stays as it was.
    parent.transform().setParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
}

// Turning about y (alone or through a parent) decides which way a character faces.
struct FacingCase {
    const char* name;
    // Degrees about y. The two turns add up along the chain, so 180 on both makes a full turn and
    // the hero faces forward again.
    float parentTurn;
    float ownTurn;
    bool mirrored;
};

class Facing : public testing::TestWithParam<FacingCase> {};

TEST_P(Facing, HalfTurnsAboutYMirror) {
    const FacingCase& c = GetParam();
    GameObject parent("Root"), hero("Hero");
    hero.transform().setParent(&parent.transform(), false);
    parent.transform().setLocalEulerAngles({0, c.parentTurn, 0});
    hero.transform().setLocalEulerAngles({0, c.ownTurn, 0});

    EXPECT_EQ(hero.transform().mirrored(), c.mirrored);
    // Exactly, not nearly: sprites flip on these values.
    EXPECT_EQ(hero.transform().right(), (Vec3{c.mirrored ? -1.0f : 1.0f, 0, 0}));
    // A turn about y leaves the y axis in place, so facing the other way must not turn the hero
    // upside down.
    EXPECT_EQ(hero.transform().up(), (Vec3{0, 1, 0}));
    // After a half turn, right points along -x, which could be mistaken for a 180 degree turn in
    // the plane. The plane angle must stay 0, with the change of facing told by mirrored() alone.
    EXPECT_FLOAT_EQ(hero.transform().planeAngleDegrees(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, Facing,
    testing::Values(FacingCase{"Unturned", 0, 0, false}, FacingCase{"HalfTurn", 0, 180, true},
                    FacingCase{"HalfTurnBack", 0, -180, true}, FacingCase{"FullTurn", 0, 360, false},
                    FacingCase{"ParentTurned", 180, 0, true}, FacingCase{"BothTurned", 180, 180, false}),
    [](const testing::TestParamInfo<FacingCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::core_test
