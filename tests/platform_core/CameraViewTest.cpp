// The world is drawn through the first active camera, by when it joined the world, whatever its
// object is called or tagged; with no active camera the view stays at the origin.
#include "CoreWorld.hpp"

#include "platform/draw/DrawList.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

json camera(const char* name, bool active, float x, float size) {
    return {{"name", name},
            {"active", active},
            {"position", {x, 1.0f}},
            {"components", {{{"type", "Camera"}, {"orthographicSize", size}}}}};
}

struct ViewCase {
    const char* name;
    json objects;
    float x, y, halfHeight;
};

class CameraView : public CoreWorld, public testing::WithParamInterface<ViewCase> {};

TEST_P(CameraView, IsTheFirstActiveCamera) {
    const ViewCase& c = GetParam();
    draw::DrawList defaults;
    load({{"objects", c.objects}});
    frames(1);
    draw::DrawList list;
    world().buildDrawList(list);
    EXPECT_FLOAT_EQ(list.camera.x, c.x);
    EXPECT_FLOAT_EQ(list.camera.y, c.y);
    EXPECT_FLOAT_EQ(list.camera.halfHeight, c.halfHeight < 0 ? defaults.camera.halfHeight : c.halfHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraView,
    testing::Values(ViewCase{"OnlyOne", json::array({camera("Eye", true, 4, 6)}), 4, 1, 6},
                    ViewCase{"FirstOfTwo",
                             json::array({camera("Near", true, 4, 6), camera("Far", true, 9, 3)}), 4, 1, 6},
                    ViewCase{"InactiveOneSkipped",
                             json::array({camera("Off", false, 4, 6), camera("On", true, 9, 3)}), 9, 1, 3},
                    ViewCase{"NoneActive", json::array({camera("Off", false, 4, 6)}), 0, 0, -1}),
    [](const testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace starhop::core_test
