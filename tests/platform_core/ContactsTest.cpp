// Contacts reach the scripts of both objects with the other object named, whatever moves the body:
// gravity, a velocity, or code setting its position every physics step. Probes see the layers asked for.
#include "ColliderParts.hpp"
#include "CoreWorld.hpp"

#include "platform/core/Physics2D.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

// Builds small scenes of boxes, lets them run, and compares the contacts that each object's probe
// wrote to the journal. Whole lists are compared on both sides, so a missing, repeated or misnamed
// contact fails. The later tests leave the journal aside and ask the physics world directly with
// circles and rays under a layer mask. This ground, with its top at y = 0.5, is shared by the
// landing and bullet tests.
const json kGround = {{"name", "Ground"}, {"tag", "Ground"},          {"layer", "Ground"},
                      {"position", {0, 0}}, {"components", {box({10, 1}), kProbe}}};

class Contacts : public CoreWorld {};

TEST_F(Contacts, FallingBodyLandsOnStaticGround) {
    load({{"objects",
           {kGround,
            {{"name", "Crate"},
             {"position", {0, 3}},
             {"components", {{{"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}}, box({1, 1}), kProbe}}}}}});
    frames(120);

    // One enter and nothing after it: a bounce that broke the contact would add an exit and a
    // second enter.
    EXPECT_EQ(Journal::of("Crate"), (std::vector<std::string>{"collision enter Ground"}));
    EXPECT_EQ(Journal::of("Ground"), (std::vector<std::string>{"collision enter Crate"}));
    // The crate is 1 tall, so its centre rests 0.5 above the ground's top, at y = 1.0.
    EXPECT_NEAR(object("Crate").transform().position().y, 1.0f, 0.05f) << "rests on the ground's top at 0.5";
}

// The boxes overlap while the runner's centre is within 0.75 of the zone's, that is 0.5 plus 0.25.
// Two seconds at speed 5 carry it from -3 to about 7, well out on the far side.
TEST_F(Contacts, BodyCrossingATriggerEntersThenLeaves) {
    load({{"objects",
           {{{"name", "Zone"}, {"components", {box({1, 1}, true), kProbe}}},
            {{"name", "Runner"},
             {"position", {-3, 0}},
             {"components",
              {{{"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 0}}, box({0.5, 0.5}), kProbe}}}}}});
    component<Rigidbody2D>("Runner").setVelocity({5, 0});
    frames(120);

    EXPECT_EQ(Journal::of("Runner"), (std::vector<std::string>{"trigger enter Zone", "trigger exit Zone"}));
    EXPECT_EQ(Journal::of("Zone"), (std::vector<std::string>{"trigger enter Runner", "trigger exit Runner"}));
    EXPECT_GT(object("Runner").transform().position().x, 5.0f) << "a trigger does not stop what crosses it";
}

// A bullet is a small trigger its script moves by setting its position every physics step.
struct BulletCase {
    const char* name;
    // Goes ahead of the collider, mover and probe; an empty list leaves the bullet with a collider
    // but no Rigidbody2D.
    json bodyComponents;
};

class BulletThroughGround : public CoreWorld, public testing::WithParamInterface<BulletCase> {};

TEST_P(BulletThroughGround, ReportsEnterAndExitOnBothSides) {
    json components = GetParam().bodyComponents;
    for (json c : {box({0.2, 0.2}, true), json{{"type", "BulletMover"}, {"speed", 10}}, kProbe})
        components.push_back(c);
    json ground = kGround;
    // Narrowed from 10 to 1 on a copy, leaving the shared ground as it is. At full width it would
    // reach from -5 to 5 and the bullet at -3 would start inside it.
    ground["components"][0]["size"] = {1, 1};
    load({{"objects",
           {ground, {{"name", "Bullet"}, {"layer", "Bullet"}, {"position", {-3, 0}}, {"components", components}}}}});
    // One second of frames holds 50 physics steps. At speed 10 each step moves the bullet 0.2, so
    // it travels 10 units, from -3 to 7.
    frames(60);

    EXPECT_EQ(Journal::of("Bullet"), (std::vector<std::string>{"trigger enter Ground", "trigger exit Ground"}));
    EXPECT_EQ(Journal::of("Ground"), (std::vector<std::string>{"trigger enter Bullet", "trigger exit Bullet"}));
    EXPECT_NEAR(object("Bullet").transform().position().x, 7.0f, 1e-3f) << "50 steps of 0.2";
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, BulletThroughGround,
    testing::Values(BulletCase{"KinematicBody", json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}}})},
                    BulletCase{"ColliderAlone", json::array()}),
    [](const testing::TestParamInfo<BulletCase>& info) { return std::string(info.param.name); });

// Probes against a floor on Ground at x=0, spikes on Hazard at x=5 and a Ground trigger at x=10.
struct ProbeCase {
    // Names the row in the test output, as the lambda passed with the table returns it.
    const char* name;
    bool ray; // a ray from origin to the right, else a circle at origin
    Vec2 origin;
    float reach; // ray length or circle radius
    std::vector<const char*> layers;
    bool hits;
};

class LayerProbes : public CoreWorld, public testing::WithParamInterface<ProbeCase> {};

TEST_P(LayerProbes, SeeOnlyTheLayersOfTheirMask) {
    load({{"objects",
           {{{"name", "Floor"}, {"layer", "Ground"}, {"components", {box({1, 1})}}},
            {{"name", "Spikes"}, {"layer", "Hazard"}, {"position", {5, 0}}, {"components", {box({1, 1})}}},
            {{"name", "Pickup"}, {"layer", "Ground"}, {"position", {10, 0}}, {"components", {box({1, 1}, true)}}}}}});
    frames(1);
    const ProbeCase& c = GetParam();
    LayerMask mask;
    // Each layer name becomes an index and sets the bit at that index, so a case with two layers
    // sees both.
    for (const char* layer : c.layers) mask.bits |= 1u << layerFromName(layer);
    bool hit = c.ray ? raycastHits(c.origin, {1, 0}, c.reach, mask) : overlapCircle(c.origin, c.reach, mask);
    EXPECT_EQ(hit, c.hits);
}

// The boxes reach 0.5 from their centres. A circle of 0.2 at y = 0.6 dips to 0.4 and touches the
// floor, while at y = 1.0 it stops at 0.8. A ray from x = -3 meets the floor's side after 2.5, so
// a length of 2 falls short and 3 hits. The ray for Hazard crosses the floor on its way to the
// spikes at 4.5, which shows that layers outside the mask do not block it.
INSTANTIATE_TEST_SUITE_P(
    Masks, LayerProbes,
    testing::Values(ProbeCase{"CircleOnFloorSeesGround", false, {0, 0.6f}, 0.2f, {"Ground"}, true},
                    ProbeCase{"CircleOnFloorIgnoresOtherLayers", false, {0, 0.6f}, 0.2f, {"Player", "Hazard"}, false},
                    ProbeCase{"CircleAboveFloorSeesNothing", false, {0, 1.0f}, 0.2f, {"Ground"}, false},
                    ProbeCase{"CircleOnSpikesWithBothLayers", false, {5, 0}, 0.2f, {"Ground", "Hazard"}, true},
                    ProbeCase{"CircleSkipsTriggers", false, {10, 0}, 0.2f, {"Ground"}, false},
                    ProbeCase{"RayPassesFloorToReachSpikes", true, {-3, 0}, 10.0f, {"Hazard"}, true},
                    ProbeCase{"RayIgnoresOtherLayers", true, {-3, 0}, 10.0f, {"Player"}, false},
                    ProbeCase{"RayStopsShortOfFloor", true, {-3, 0}, 2.0f, {"Ground"}, false},
                    ProbeCase{"RayReachesFloor", true, {-3, 0}, 3.0f, {"Ground"}, true},
                    ProbeCase{"RaySkipsTriggers", true, {7, 0}, 5.0f, {"Ground"}, false}),
    [](const testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::core_test
