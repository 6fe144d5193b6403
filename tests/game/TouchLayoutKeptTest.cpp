// The touch layout a player makes on the options screen: dragged and resized there, it is what the
// levels show, still after the game is closed and started again; a reset brings back the default.
#include "game/GameScripts.hpp"
#include "game/touch/TouchLayout.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/World.hpp"
#include "platform/core/ui/RectTransform.hpp"
#include "platform/store/Store.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace starhop {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr draw::ScreenSize kScreen{1280, 720};

// One start of the game on the progress file: a world of its own, as a fresh process would have.
class GameStart {
public:
    explicit GameStart(const std::string& storeFile) {
        registerGameScripts();
        StaticFields::instance().resetAll();
        WorldSettings settings;
        settings.assetsDir = STARHOP_ASSETS_DIR;
        settings.fixedFrameTime = kFrame;
        world_ = std::make_unique<World>(settings, Store::open(storeFile), audio::AudioDevice::openSilent(),
                                         draw::openHeadlessDrawer(kScreen));
    }
    World& world() { return *world_; }
    void open(const std::string& scene) {
        world_->loadSceneNow(scene);
        frame();
    }
    void frame(InputFrame input = {}) { world_->runFrame(kFrame, input); }
    void click(const std::string& name) {
        InputFrame input;
        input.clicks.push_back(name);
        frame(input);
    }
    ScreenRect rectOf(const std::string& name) {
        GameObject* object = world_->findByName(name);
        if (!object) throw std::runtime_error("no object named " + name);
        return screenRectOf(*object, kScreen);
    }
    // A finger picks the object up at its centre and lets go of it at (x, y), over a few frames.
    void drag(const std::string& name, float x, float y) {
        const ScreenRect r = rectOf(name);
        const float fromX = r.x + r.width / 2, fromY = r.y + r.height / 2;
        constexpr int kSteps = 4;
        for (int i = 0; i <= kSteps + 1; ++i) {
            InputFrame input;
            const float t = std::min(1.0f, float(i) / kSteps);
            const auto kind = i == 0       ? PointerEvent::Kind::Down
                              : i > kSteps ? PointerEvent::Kind::Up
                                           : PointerEvent::Kind::Move;
            input.pointers.push_back({kind, 7, fromX + (x - fromX) * t, fromY + (y - fromY) * t});
            frame(input);
        }
    }

private:
    std::unique_ptr<World> world_;
};

class TouchLayoutKept : public testing::Test {
protected:
    void SetUp() override {
        std::random_device entropy;
        folder = std::filesystem::temp_directory_path() /
                 ("starhop-layout-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string store() const { return (folder / "progress.db").string(); }

    std::filesystem::path folder;
};

const ScreenMetrics kMetrics{kScreen, std::nullopt, {}};

TEST_F(TouchLayoutKept, ADraggedAndResizedButtonIsWhereThePlayerLeftItAfterARestart) {
    {
        GameStart game(store());
        game.open("ConfigScene");
        game.click("TouchControlsButton");
        game.drag("LayoutJump", 640.0f, 300.0f);
        InputFrame bigger;
        bigger.sliderValues.emplace_back("LayoutSize", 1.4f);
        game.frame(bigger);
        game.click("LayoutDone");
        game.open("MainMenu"); // leaving the options screen writes the progress file
    }
    GameStart again(store());
    again.open("Level01");
    const ScreenRect jump = again.rectOf("ButtonJump");
    EXPECT_NEAR(jump.x + jump.width / 2, 640.0f, 0.5f);
    EXPECT_NEAR(jump.y + jump.height / 2, 300.0f, 0.5f);
    EXPECT_NEAR(jump.width, 1.4f * defaultControlRect(TouchControl::Jump, kMetrics).width, 0.5f);
    // The others were not touched: where the default puts them.
    const ScreenRect joystick = again.rectOf("Joystick");
    EXPECT_NEAR(joystick.x, defaultControlRect(TouchControl::Joystick, kMetrics).x, 0.5f);
    EXPECT_NEAR(joystick.width, defaultControlRect(TouchControl::Joystick, kMetrics).width, 0.5f);
}

TEST_F(TouchLayoutKept, AResetBringsBackTheDefaultLayoutForGood) {
    {
        GameStart game(store());
        game.open("ConfigScene");
        game.click("TouchControlsButton");
        game.drag("LayoutJoystick", 400.0f, 200.0f);
        game.open("MainMenu");
    }
    {
        GameStart game(store());
        game.open("ConfigScene");
        game.click("TouchControlsButton");
        // The editor opens on the layout the player made.
        const ScreenRect moved = game.rectOf("LayoutJoystick");
        EXPECT_NEAR(moved.x + moved.width / 2, 400.0f, 0.5f);
        game.click("LayoutReset");
        game.frame();
        const ScreenRect back = game.rectOf("LayoutJoystick");
        EXPECT_NEAR(back.x, defaultControlRect(TouchControl::Joystick, kMetrics).x, 0.5f);
        game.open("MainMenu");
    }
    GameStart again(store());
    again.open("Level01");
    const ScreenRect joystick = again.rectOf("Joystick");
    const ScreenRect wanted = defaultControlRect(TouchControl::Joystick, kMetrics);
    EXPECT_NEAR(joystick.x, wanted.x, 0.5f);
    EXPECT_NEAR(joystick.y, wanted.y, 0.5f);
}

// The editor's controls stay on the screen: a drag past the edge leaves the control at the edge.
TEST_F(TouchLayoutKept, AControlDraggedOffTheScreenStaysOnIt) {
    GameStart game(store());
    game.open("ConfigScene");
    game.click("TouchControlsButton");
    game.drag("LayoutSlide", 5000.0f, -5000.0f);
    game.frame();
    const ScreenRect slide = game.rectOf("LayoutSlide");
    EXPECT_GE(slide.x, 0.0f);
    EXPECT_GE(slide.y, 0.0f);
    EXPECT_LE(slide.x + slide.width, float(kScreen.width) + 0.5f);
}

} // namespace
} // namespace starhop
