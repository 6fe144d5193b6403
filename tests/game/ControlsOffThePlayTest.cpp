// The play area is never under the touch controls: every shipped level's recorded run is replayed
// at a 16:9, a 19.5:9 and a 4:3 screen (and a notched phone's), and the draw list of every frame is
// read. The character never overlaps a control (the joystick, the jump, slide and pause buttons),
// nor does the goal portal in the two seconds before the character reaches it, nor the character
// where it starts; and the run reaches the goal on every screen. A failure names the level, the
// frame, what is covered and by which control, with both rectangles in screen pixels.
#include "GamePlay.hpp"

#include "app/InputScript.hpp"
#include "app/LevelReplay.hpp"
#include "app/RunLimits.hpp"
#include "game/GameScripts.hpp"
#include "game/level/LevelOrder.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/Registry.hpp"
#include "platform/draw/ViewTransform.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <sstream>

namespace starhop::gametest {
namespace {

struct Box {
    float left, top, right, bottom; // screen pixels
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[x " << int(b.left) << ".." << int(b.right) << ", y " << int(b.top) << ".."
               << int(b.bottom) << "]";
}

struct Control {
    std::string name;
    Box box;
};

struct Frame {
    std::optional<Box> character, portal;
    std::vector<Control> controls;
};

// The controls by the picture they draw, named as a level maker reads them.
const char* controlNamed(const std::string& sprite) {
    if (sprite == "joystick_base") return "the joystick";
    if (sprite == "button_jump") return "the jump button";
    if (sprite == "button_slide") return "the slide button";
    if (sprite == "button_pause") return "the pause button";
    return nullptr;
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
        if (const char* name = controlNamed(item.sprite))
            frame.controls.push_back({name, {item.x, item.y, item.x + item.width, item.y + item.height}});
    return frame;
}

const Control* coveringControl(const Box& box, const Frame& frame) {
    for (const Control& c : frame.controls)
        if (c.box.overlaps(box)) return &c;
    return nullptr;
}

struct Screen {
    const char* name;
    draw::ScreenSize size;
    draw::Insets safeArea;
    friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }
};
// The three shapes phones come in, and a notched phone whose notch is on the left.
constexpr Screen kScreens[] = {{"16:9", {1280, 720}, {}},
                               {"19.5:9", {1560, 720}, {}},
                               {"4:3", {960, 720}, {}},
                               {"19.5:9 notched", {1560, 720}, {88, 0, 0, 40}}};

std::vector<std::string> levelsWithRuns() {
    std::vector<std::string> levels;
    for (const std::string& scene : levelOrder())
        if (std::filesystem::exists(std::string(STARHOP_ASSETS_DIR) + "/runs/" + scene + ".txt"))
            levels.push_back(scene);
    return levels;
}

struct Findings {
    std::vector<std::string> lines; // one per frame where something is under a control
    bool finished = false;
};

// Plays the level's recorded run on that screen and notes what covered what.
Findings overlapsIn(const std::string& level, const Screen& screen) {
    InputScript run =
        InputScript::parse(*files::readText(std::string(STARHOP_ASSETS_DIR) + "/runs/" + level + ".txt"));
    const double frameTime = run.frameTime().value_or(kRecordedRunFrameTime);
    run.timeControlsBy(frameTime);
    registerGameScripts();
    StaticFields::instance().resetAll();
    WorldSettings settings;
    settings.assetsDir = STARHOP_ASSETS_DIR;
    settings.fixedFrameTime = frameTime;
    settings.randomSeed = uint32_t(run.seed().value_or(kDefaultSeed));
    settings.safeArea = screen.safeArea;
    World world(settings, Store::openInMemory(), audio::AudioDevice::openSilent(),
                draw::openHeadlessDrawer(screen.size));
    world.loadSceneNow(level);

    Findings found;
    auto note = [&](long frame, const std::string& what, const Box& box, const Control& control) {
        std::ostringstream line;
        line << level << " at " << screen.name << " (" << screen.size.width << "x" << screen.size.height
             << "), frame " << frame << " (" << std::fixed << std::setprecision(2) << frame * frameTime
             << " s): " << what << " " << box << " is under " << control.name << " " << control.box;
        found.lines.push_back(line.str());
    };
    const long lastFrame = run.frames().value_or(long(60.0 / frameTime));
    const long portalFrames = long(2.0 / frameTime);
    std::deque<std::pair<long, Frame>> recent; // the last two seconds, for the portal
    draw::DrawList list;
    for (long f = 1; f <= lastFrame && !Zorv_MovementPlayer::gameOver; ++f) {
        world.runFrame(frameTime, run.frame(f));
        world.buildDrawList(list);
        Frame frame = readDrawList(list, screen.size);
        if (frame.character)
            if (const Control* control = coveringControl(*frame.character, frame))
                note(f, f == 1 ? "the start position" : "the character", *frame.character, *control);
        recent.emplace_back(f, std::move(frame));
        if (long(recent.size()) > portalFrames) recent.pop_front();
    }
    found.finished = Zorv_MovementPlayer::gameOver;
    for (const auto& [f, frame] : recent)
        if (frame.portal)
            if (const Control* control = coveringControl(*frame.portal, frame))
                note(f, "the goal portal", *frame.portal, *control);
    return found;
}

class ControlsOffThePlay : public testing::TestWithParam<Screen> {};

TEST_P(ControlsOffThePlay, NoLevelPlaysUnderTheControls) {
    const auto levels = levelsWithRuns();
    ASSERT_FALSE(levels.empty());
    for (const std::string& level : levels) {
        const Findings found = overlapsIn(level, GetParam());
        if (!found.finished)
            ADD_FAILURE() << level << " at " << GetParam().name
                          << ": the recorded run does not reach the goal on this screen";
        // The first frame is enough to see where; the count says how long it lasts.
        if (!found.lines.empty())
            ADD_FAILURE() << found.lines.front() << " (" << found.lines.size() << " frames in all)";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ControlsOffThePlay, testing::ValuesIn(kScreens), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ':' || c == '.' || c == ' ') c = '_';
    return name;
});

} // namespace
} // namespace starhop::gametest
