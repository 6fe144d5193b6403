// The play area is never under the touch controls: every shipped level's recorded run is replayed
// at a 16:9, a 19.5:9 and a 4:3 screen, and the draw list of every frame is read. The character
// never overlaps a control (the joystick, the jump, slide and pause buttons), nor does the goal
// portal in the two seconds before the character reaches it, nor the character where it starts.
#include "GamePlay.hpp"

#include "app/InputScript.hpp"
#include "app/LevelReplay.hpp"
#include "app/RunLimits.hpp"
#include "game/GameScripts.hpp"
#include "game/level/LevelOrder.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/Files.hpp"
#include "platform/draw/ViewTransform.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <sstream>

namespace starhop::gametest {
namespace {

struct Box {
    float left, top, right, bottom; // screen pixels
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

struct Control {
    std::string sprite;
    Box box;
};

struct Frame {
    std::optional<Box> character, portal;
    std::vector<Control> controls;
};

bool isControl(const std::string& sprite) {
    return sprite == "joystick_base" || sprite == "button_jump" || sprite == "button_slide" ||
           sprite == "button_pause";
}

Box onScreen(const draw::ViewTransform& view, const draw::WorldSprite& s) {
    const draw::ScreenPoint a = view.toScreen(s.x - s.width / 2, s.y + s.height / 2);
    const draw::ScreenPoint b = view.toScreen(s.x + s.width / 2, s.y - s.height / 2);
    return {a.x, a.y, b.x, b.y};
}

Frame readDrawList(const draw::DrawList& list, draw::ScreenSize screen) {
    Frame frame;
    const draw::ViewTransform view(list.camera, screen);
    for (const draw::WorldSprite& s : list.world) {
        if (s.sprite.rfind("player_", 0) == 0) frame.character = onScreen(view, s);
        if (s.sprite == "portal") frame.portal = onScreen(view, s);
    }
    for (const draw::UiItem& item : list.ui)
        if (isControl(item.sprite))
            frame.controls.push_back({item.sprite, {item.x, item.y, item.x + item.width, item.y + item.height}});
    return frame;
}

std::string coveringControl(const Box& box, const Frame& frame) {
    for (const Control& c : frame.controls)
        if (c.box.overlaps(box)) return c.sprite;
    return "";
}

struct Screen {
    const char* name;
    draw::ScreenSize size;
    friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }
};
constexpr Screen kScreens[] = {{"16:9", {1280, 720}}, {"19.5:9", {1560, 720}}, {"4:3", {960, 720}}};

std::vector<std::string> levelsWithRuns() {
    std::vector<std::string> levels;
    for (const std::string& scene : levelOrder())
        if (std::filesystem::exists(std::string(STARHOP_ASSETS_DIR) + "/runs/" + scene + ".txt")) levels.push_back(scene);
    return levels;
}

// Plays the level's recorded run on that screen; returns what covered what, one line each.
std::vector<std::string> overlapsIn(const std::string& level, const Screen& screen) {
    InputScript run = InputScript::parse(*files::readText(std::string(STARHOP_ASSETS_DIR) + "/runs/" + level + ".txt"));
    const double frameTime = run.frameTime().value_or(kRecordedRunFrameTime);
    run.timeControlsBy(frameTime);
    registerGameScripts();
    resetGameStatics();
    WorldSettings settings;
    settings.assetsDir = STARHOP_ASSETS_DIR;
    settings.fixedFrameTime = frameTime;
    settings.randomSeed = uint32_t(run.seed().value_or(kDefaultSeed));
    World world(settings, Store::openInMemory(), audio::AudioDevice::openSilent(), draw::openHeadlessDrawer(screen.size));
    world.loadSceneNow(level);

    std::vector<std::string> found;
    auto note = [&](long frame, const std::string& what, const std::string& control) {
        std::ostringstream line;
        line << level << " at " << screen.name << ", frame " << frame << ": " << what << " under " << control;
        found.push_back(line.str());
    };
    const long lastFrame = run.frames().value_or(long(60.0 / frameTime));
    const long portalFrames = long(2.0 / frameTime);
    std::deque<std::pair<long, Frame>> recent; // the last two seconds, for the portal
    draw::DrawList list;
    for (long f = 1; f <= lastFrame && !Zorv_MovementPlayer::gameOver; ++f) {
        world.runFrame(frameTime, run.frame(f));
        world.buildDrawList(list);
        Frame frame = readDrawList(list, screen.size);
        if (frame.character) {
            const std::string control = coveringControl(*frame.character, frame);
            if (!control.empty()) note(f, f == 1 ? "the start position" : "the character", control);
        }
        recent.emplace_back(f, std::move(frame));
        if (long(recent.size()) > portalFrames) recent.pop_front();
    }
    if (!Zorv_MovementPlayer::gameOver) found.push_back(level + ": the recorded run does not reach the goal");
    for (const auto& [f, frame] : recent)
        if (frame.portal)
            if (std::string control = coveringControl(*frame.portal, frame); !control.empty())
                note(f, "the goal portal", control);
    return found;
}

class ControlsOffThePlay : public testing::TestWithParam<Screen> {};

TEST_P(ControlsOffThePlay, NoLevelPlaysUnderTheControls) {
    const auto levels = levelsWithRuns();
    ASSERT_FALSE(levels.empty());
    for (const std::string& level : levels) {
        const auto overlaps = overlapsIn(level, GetParam());
        // One line per level is enough to see where; the count says how long it lasts.
        if (!overlaps.empty())
            ADD_FAILURE() << overlaps.front() << " (" << overlaps.size() << " frames in all)";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ControlsOffThePlay, testing::ValuesIn(kScreens),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ':' || c == '.') c = '_';
                             return name;
                         });

} // namespace
} // namespace starhop::gametest
