// A collider switched between solid and trigger while its object stays active, as a platform that
// gives way needs: a trigger no longer carries what rests on it but reports the overlap, and turned
// solid again it is the same shape as before. Both for a collider with a body of its own and for one
// on a rigid body.
#include "PropsScene.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/Registry.hpp"

#include <gtest/gtest.h>

namespace starhop::propstest {
namespace {

// Counts the contacts its object begins.
class ContactCount : public Behaviour {
public:
    int collisions = 0;
    int triggers = 0;
    void onCollisionEnter(GameObject&) override { ++collisions; }
    void onTriggerEnter(GameObject&) override { ++triggers; }
};

constexpr float kRestingY = 0.5f; // the box's centre on the slab's top
// The game names its layers when its scripts register, so the mask is looked up when a test runs.
LayerMask groundOnly() { return LayerMask{1u << layerFromName("Ground")}; }

struct SlabCase {
    const char* name;
    bool onRigidbody;
    friend void PrintTo(const SlabCase& c, std::ostream* out) { *out << c.name; }
};

json slab(bool onRigidbody) {
    json components = json::array();
    if (onRigidbody) components.push_back({{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}});
    components.push_back({{"type", "BoxCollider2D"}, {"size", {2.0f, 0.5f}}});
    return {{"name", "Slab"}, {"layer", "Ground"}, {"components", components}};
}

json watchedBox(float y) {
    json box = fallingBox("Box", "Untagged", 0.0f, y);
    box["components"].push_back({{"type", "PropsContactCount"}});
    return box;
}

class ColliderTriggerSwitch : public testing::TestWithParam<SlabCase> {
protected:
    void SetUp() override { ComponentRegistry::instance().add<ContactCount>("PropsContactCount"); }
};

TEST_P(ColliderTriggerSwitch, StopsCarryingThenCarriesAgain) {
    PropsScene scene;
    scene.load({slab(GetParam().onRigidbody), watchedBox(1.0f)});
    scene.frames(60);
    ASSERT_NEAR(scene.positionOf("Box").y, kRestingY, 0.02f);
    ContactCount& box = scene.script<ContactCount>("Box");
    EXPECT_EQ(box.collisions, 1);
    EXPECT_EQ(box.triggers, 0);

    BoxCollider2D& collider = scene.script<BoxCollider2D>("Slab");
    collider.setTrigger(true);
    EXPECT_TRUE(collider.isTrigger);
    EXPECT_FALSE(overlapCircle({0.0f, 0.0f}, 0.1f, groundOnly())) << "probes see solid shapes only";
    scene.frames(30);
    EXPECT_LT(scene.positionOf("Box").y, -0.5f) << "the box fell through";
    EXPECT_EQ(box.triggers, 1);

    collider.setTrigger(false);
    EXPECT_FALSE(collider.isTrigger);
    // The same 2 x 0.5 box as before, not a default one.
    EXPECT_TRUE(overlapCircle({0.95f, 0.2f}, 0.01f, groundOnly()));
    EXPECT_FALSE(overlapCircle({1.05f, 0.0f}, 0.01f, groundOnly()));
}

TEST_P(ColliderTriggerSwitch, SwitchingToWhatItIsChangesNothing) {
    PropsScene scene;
    scene.load({slab(GetParam().onRigidbody), watchedBox(1.0f)});
    scene.frames(60);
    BoxCollider2D& collider = scene.script<BoxCollider2D>("Slab");
    collider.setTrigger(false);
    scene.frames(30);
    EXPECT_NEAR(scene.positionOf("Box").y, kRestingY, 0.02f);
    EXPECT_EQ(scene.script<ContactCount>("Box").collisions, 1) << "the contact was not rebuilt";
}

INSTANTIATE_TEST_SUITE_P(Colliders, ColliderTriggerSwitch,
                         testing::Values(SlabCase{"ownBody", false}, SlabCase{"onRigidbody", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::propstest
