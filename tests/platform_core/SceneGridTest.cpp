// Level geometry drawn as a text grid: runs of solid cells become merged box colliders, tagged and
// layered as the game registered or the legend says, and a legend entry can put a scene object on a
// cell. The origin is the centre of the bottom-left cell.
#include "CoreWorld.hpp"

#include "platform/core/GridSolids.hpp"
#include "platform/core/Physics2D.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

// Feeds small text grids through the ordinary scene loader and reads the result back from the
// world, as objects with colliders or through physics probes. The solids' tag and layer are
// registered before a scene is loaded: GroundGrid does it in its constructor, GridSolidsOf at the
// start of its test body. The merge cases compare sorted lists of boxes, the solids cases compare
// tags, layers and names, and the placing cases follow one object from its own position to its
// cell.
struct Box {
    Vec2 centre;
    Vec2 size;
};

struct MergeCase {
    const char* name;
    float cell;
    Vec2 origin;
    // The top row comes first and the last string lies at the origin's height. With a cell of 2
    // and an origin y of -4, "###" above "..." is centred at y -2.
    std::vector<std::string> rows;
    std::vector<Box> boxes; // by centre x, then y
};

// Solid cells as a game registers them: the ground the character stands on.
class GroundGrid : public CoreWorld {
protected:
    // Runs before the test body, so the tag and layer are registered by the time a derived test
    // loads its grid.
    GroundGrid() { setGridSolids({"Ground", "Ground"}); }
};

class GridMerge : public GroundGrid, public testing::WithParamInterface<MergeCase> {};

TEST_P(GridMerge, SolidCellsBecomeMergedBoxes) {
    const MergeCase& c = GetParam();
    assets.addSprite("grass");
    load({{"grid",
           {{"cell", c.cell},
            {"origin", {c.origin.x, c.origin.y}},
            {"rows", c.rows},
            {"legend", {{"#", {{"solid", "grass"}}}}}}}});

    std::vector<Box> found;
    // Looks at the components of all objects, not just those with a collider, so whatever else a
    // tile carries is held to the same rule.
    for (const auto& object : world().objects())
        for (const auto& component : object->components())
            EXPECT_EQ(component->frameSteps(), 0u) << "a still tile has nothing to do in any frame step";
    for (const auto& object : world().objects())
        if (auto* collider = object->getComponent<BoxCollider2D>()) {
            EXPECT_EQ(object->tag(), "Ground");
            EXPECT_STREQ(layerName(object->layer()), "Ground");
            // The object's position is taken as the centre of its box, so the expected centres
            // hold for a collider that sits centred on its object.
            found.push_back({object->transform().position().xy(), collider->size});
        }
    // The expected boxes are listed in this same order, which frees the comparison from the order
    // in which the world keeps its objects.
    std::sort(found.begin(), found.end(), [](const Box& a, const Box& b) {
        return a.centre.x != b.centre.x ? a.centre.x < b.centre.x : a.centre.y < b.centre.y;
    });
    // Must stop the test on a mismatch: the loop below indexes the expected boxes by the found
    // count and would read past their end if too many were found.
    ASSERT_EQ(found.size(), c.boxes.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_FLOAT_EQ(found[i].centre.x, c.boxes[i].centre.x) << "box " << i;
        EXPECT_FLOAT_EQ(found[i].centre.y, c.boxes[i].centre.y) << "box " << i;
        EXPECT_FLOAT_EQ(found[i].size.x, c.boxes[i].size.x) << "box " << i;
        EXPECT_FLOAT_EQ(found[i].size.y, c.boxes[i].size.y) << "box " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GridMerge,
    testing::Values(MergeCase{"OneRow", 1.0f, {0, 0}, {"####"}, {{{1.5f, 0}, {4, 1}}}},
                    MergeCase{"RowOfBigCellsAboveGaps", 2.0f, {10, -4}, {"###", "..."}, {{{12, -2}, {6, 2}}}},
                    MergeCase{"EqualRunsStackIntoOneBox", 1.0f, {0, 0}, {".##", ".##", "..."}, {{{1.5f, 1.5f}, {2, 2}}}},
                    MergeCase{"GapSplitsARow", 1.0f, {0, 0}, {"##.##"}, {{{0.5f, 0}, {2, 1}}, {{3.5f, 0}, {2, 1}}}},
                    MergeCase{"UnequalRunsStayApart",
                              1.0f,
                              {0, 0},
                              {"#..", "###"},
                              {{{0, 1}, {1, 1}}, {{1, 0}, {3, 1}}}}),
    [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

class GridGround : public GroundGrid {};

TEST_F(GridGround, IsSolidInThePhysicsWorld) {
    assets.addSprite("grass");
    load({{"grid", {{"cell", 1.0}, {"origin", {0, 0}}, {"rows", {"####."}}, {"legend", {{"#", {{"solid", "grass"}}}}}}}});
    frames(1);
    LayerMask ground{1u << layerFromName("Ground")};
    // The solid cells cover x from -0.5 to 3.5. A circle at x 4 with radius 0.1 reaches back to
    // 3.9, well clear of them.
    EXPECT_TRUE(overlapCircle({0, 0}, 0.1f, ground));
    EXPECT_TRUE(overlapCircle({3, 0}, 0.1f, ground));
    EXPECT_FALSE(overlapCircle({4, 0}, 0.1f, ground)) << "the empty cell";
    // The ray starts at y 2 and points down: a length of 1.6 reaches y 0.4, past the top, while
    // 1.4 ends at y 0.6, just short of it.
    EXPECT_TRUE(raycastHits({1.5f, 2}, {0, -1}, 1.6f, ground)) << "the top at y 0.5";
    EXPECT_FALSE(raycastHits({1.5f, 2}, {0, -1}, 1.4f, ground));
}

struct SolidsCase {
    const char* name;
    GridSolids registered;
    json legendEntry;
    const char* tag;
    const char* layer;
};

class GridSolidsOf : public CoreWorld, public testing::WithParamInterface<SolidsCase> {};

TEST_P(GridSolidsOf, TakeTheRegisteredTagAndLayerUnlessTheLegendSays) {
    const SolidsCase& c = GetParam();
    setGridSolids(c.registered);
    assets.addSprite("grass");
    load({{"grid", {{"rows", {"##"}}, {"legend", {{"#", c.legendEntry}}}}}});
    int blocks = 0;
    for (const auto& object : world().objects())
        if (object->getComponent<BoxCollider2D>()) {
            ++blocks;
            EXPECT_EQ(object->tag(), c.tag);
            EXPECT_EQ(object->name(), c.tag) << "a block is named after its tag";
            // Compares the text; a plain equality on character pointers would compare addresses.
            EXPECT_STREQ(layerName(object->layer()), c.layer);
        }
    // Two neighbouring cells merge into one block. The count also fails the test if no collider
    // turned up and the loop checked nothing.
    EXPECT_EQ(blocks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Solids, GridSolidsOf,
    testing::Values(SolidsCase{"NothingRegistered", {}, {{"solid", "grass"}}, "Untagged", "Default"},
                    SolidsCase{"Registered", {"Ground", "Ground"}, {{"solid", "grass"}}, "Ground", "Ground"},
                    SolidsCase{"LegendSaysOtherwise",
                               {"Ground", "Ground"},
                               {{"solid", "grass"}, {"tag", "Wall"}, {"layer", "Platform"}},
                               "Wall",
                               "Platform"}),
    [](const testing::TestParamInfo<SolidsCase>& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    json legendEntry;
    Vec3 position;
};

class GridPlace : public CoreWorld, public testing::WithParamInterface<PlaceCase> {};

TEST_P(GridPlace, MovesTheObjectOntoItsCell) {
    assets.addSprite("grass");
    // The hero starts far from the grid, so an x and y on the cell can come only from the legend's
    // entry, and its depth of 3 differs from zero so that losing it would show.
    load({{"objects", {{{"id", "hero"}, {"name", "Hero"}, {"position", {-50, -50, 3}}}}},
          {"grid",
           {{"cell", 2.0},
            {"origin", {1, 1}},
            {"rows", {"...", ".P.", "###"}},
            {"legend", {{"#", {{"solid", "grass"}}}, {"P", GetParam().legendEntry}}}}}});
    Vec3 p = object("Hero").transform().position();
    EXPECT_FLOAT_EQ(p.x, GetParam().position.x);
    EXPECT_FLOAT_EQ(p.y, GetParam().position.y);
    EXPECT_FLOAT_EQ(p.z, GetParam().position.z) << "depth stays";
}

// The offset is scaled by the cell size: with a cell of 2, 0.5 moves the object 1 to the right and
// -0.25 moves it 0.5 down, from (3, 3) to (4, 2.5).
INSTANTIATE_TEST_SUITE_P(
    Legend, GridPlace,
    // Column 1, second row from the bottom: (1 + 2, 1 + 2).
    testing::Values(PlaceCase{"CellCentre", {{"place", "hero"}}, {3, 3, 3}},
                    PlaceCase{"OffsetInCells", {{"place", "hero"}, {"offset", {0.5, -0.25}}}, {4, 2.5f, 3}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::core_test
