// A run played in the window with --record replays headless to the same end: the window game is
// driven through SDL's event queue (keys, a controller stick, fingers and the mouse on the screen
// controls, under the dummy video driver), its recording is replayed by the runner, and both end on
// the same frame with the same objects, to the bit, the same events, class-wide fields and store.
#include "RunBinary.hpp"

#include "app/HeadlessRun.hpp"
#include "app/WindowGame.hpp"
#include "platform/core/EventLog.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/core/ui/UiElement.hpp"

#include <SDL.h>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace starhop::test {
namespace {

using nlohmann::json;

// What the player does, pushed into SDL's queue before the frame that reads it.
class Player {
public:
    explicit Player(World& world) : world_(world) {}

    void key(SDL_Keycode key) const {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    void stick(Sint16 value) const {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        e.caxis.value = value;
        SDL_PushEvent(&e);
    }
    // A finger at a share (0..1) across and down the named control.
    void finger(Uint32 type, SDL_FingerID id, const std::string& control, float across,
                float down = 0.5f) const {
        auto [x, y] = pointOn(control, across, down);
        draw::ScreenSize screen = world_.drawer().screenSize();
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x / float(screen.width);
        e.tfinger.y = y / float(screen.height);
        SDL_PushEvent(&e);
    }
    void mouse(Uint32 type, const std::string& control, float across, float down = 0.5f) const {
        auto [x, y] = pointOn(control, across, down);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = int(x);
            e.motion.y = int(y);
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(x);
            e.button.y = int(y);
        }
        SDL_PushEvent(&e);
    }

private:
    std::pair<float, float> pointOn(const std::string& control, float across, float down) const {
        GameObject* object = world_.findByName(control);
        if (!object) throw std::runtime_error("no control named " + control);
        for (const auto& c : object->components())
            if (auto* element = dynamic_cast<UiElement*>(c.get()); element && element->takesPointer()) {
                ScreenRect r = element->rect(world_.drawer().screenSize());
                return {r.x + r.width * across, r.y + r.height * down};
            }
        throw std::runtime_error(control + " takes no pointer");
    }
    World& world_;
};

using Script = std::map<long, std::function<void(const Player&)>>;

struct RecordedPlay {
    const char* label;
    const char* scene;
    long frames;
    Script script;                          // what the player does before each of these frames
    std::vector<std::string> recordedLines; // among the recording's lines
};

void PrintTo(const RecordedPlay& play, std::ostream* os) {
    *os << play.label;
}

// The report's parts that the window's world and the replay must share; the window logs its events
// only from its first frame on.
json comparable(json report) {
    json events = json::array();
    for (const auto& e : report["events"])
        if (e["frame"].get<long>() > 0) events.push_back(e);
    report["events"] = events;
    return report;
}

// Plays in the window in a child process, as a fresh launch of the game would (class-wide fields
// included), and gives the window's own report of its last frame.
json playInTheWindow(const RecordedPlay& play, const ScratchDir& dir, const std::string& recording) {
    std::string reportPath = (dir.path / "window.json").string();
    pid_t child = ::fork();
    if (child == 0) {
        Options options;
        options.scene = play.scene;
        options.frames = play.frames;
        options.storeFile = (dir.path / "progress.db").string();
        options.recordFile = recording;
        WindowGame game;
        if (!game.start(options)) ::_exit(3);
        game.world().events().enabled = true;
        Player player(game.world());
        for (long frame = 1; frame <= play.frames; ++frame) {
            if (auto step = play.script.find(frame); step != play.script.end()) step->second(player);
            if (game.frame() != (frame < play.frames)) {
                std::fprintf(stderr, "the window game stopped by itself at frame %ld\n", frame);
                ::_exit(4);
            }
        }
        json report = headlessReport(game.world(), play.frames);
        game.finish();
        std::ofstream(reportPath) << report.dump();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the window run failed: " << status;
    return comparable(json::parse(slurp(reportPath)));
}

class RecordReplay : public ::testing::TestWithParam<RecordedPlay> {};

TEST_P(RecordReplay, TheRecordingReplaysHeadlessToTheSameEnd) {
    const RecordedPlay& play = GetParam();
    ScratchDir dir;
    std::string recording = (dir.path / "run.txt").string();
    json window = playInTheWindow(play, dir, recording);
    std::string recorded = slurp(recording);
    ASSERT_NE(recorded.find("dt 0.016666666666666666\n"), std::string::npos) << recorded;
    ASSERT_NE(recorded.find("frames " + std::to_string(play.frames) + "\n"), std::string::npos) << recorded;
    for (const std::string& line : play.recordedLines)
        EXPECT_NE(recorded.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << recorded;

    BinaryRun replay = runStarhop(std::string("--headless --scene ") + play.scene + " --input " + recording);
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    json replayed = comparable(json::parse(replay.out));
    EXPECT_EQ(replayed["frames"], play.frames);
    EXPECT_EQ(replayed["scene"], window["scene"]);
    EXPECT_EQ(replayed["clock"], window["clock"]);
    EXPECT_EQ(replayed["seed"], window["seed"]) << "the window's own seed, kept in the recording";
    EXPECT_EQ(replayed["objects"], window["objects"]) << recorded;
    EXPECT_EQ(replayed["events"], window["events"]) << recorded;
    EXPECT_EQ(replayed["statics"], window["statics"]);
    EXPECT_EQ(replayed["store"], window["store"]);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordReplay,
    ::testing::Values(
        // Running on the controller stick, jumping with Space and the jump button, steering with a
        // finger on the joystick, sliding with the Down key, pausing and resuming with the mouse (with
        // a Space press in between that the paused level ignores).
        RecordedPlay{"level",
                     "Level01",
                     220,
                     {{2, [](const Player& p) { p.stick(32767); }},
                      {30, [](const Player& p) { p.key(SDLK_SPACE); }},
                      {60, [](const Player& p) { p.finger(SDL_FINGERDOWN, 1, "ButtonJump", 0.5f); }},
                      {62, [](const Player& p) { p.finger(SDL_FINGERUP, 1, "ButtonJump", 0.5f); }},
                      {90, [](const Player& p) { p.finger(SDL_FINGERDOWN, 2, "Joystick", 0.05f); }},
                      {110, [](const Player& p) { p.finger(SDL_FINGERMOTION, 2, "Joystick", 0.95f); }},
                      {125, [](const Player& p) { p.finger(SDL_FINGERMOTION, 2, "Joystick", 0.55f); }},
                      {140, [](const Player& p) { p.finger(SDL_FINGERUP, 2, "Joystick", 0.55f); }},
                      {150, [](const Player& p) { p.key(SDLK_DOWN); }},
                      {175, [](const Player& p) { p.stick(0); }},
                      {185, [](const Player& p) { p.mouse(SDL_MOUSEBUTTONDOWN, "PauseButton", 0.5f); }},
                      {186, [](const Player& p) { p.mouse(SDL_MOUSEBUTTONUP, "PauseButton", 0.5f); }},
                      {190, [](const Player& p) { p.key(SDLK_SPACE); }},
                      {195, [](const Player& p) { p.mouse(SDL_MOUSEBUTTONDOWN, "ResumeButton", 0.5f); }},
                      {196, [](const Player& p) { p.mouse(SDL_MOUSEBUTTONUP, "ResumeButton", 0.5f); }},
                      {200, [](const Player& p) { p.key(SDLK_SPACE); }}},
                     {"2 joystick 1", "30 jump", "60 click ButtonJump", "90 joystick -1", "110 joystick 1",
                      "150 slide", "175 joystick 0", "186 click PauseButton", "190 jump",
                      "196 click ResumeButton"}},
        // Dragging one volume slider with the mouse, tapping the other with a finger, then leaving
        // the options screen by its button.
        RecordedPlay{"menus",
                     "ConfigScene",
                     40,
                     {{5, [](const Player& p) { p.mouse(SDL_MOUSEBUTTONDOWN, "MusicSlider", 0.3f); }},
                      {8, [](const Player& p) { p.mouse(SDL_MOUSEMOTION, "MusicSlider", 0.7f); }},
                      {9, [](const Player& p) { p.mouse(SDL_MOUSEMOTION, "MusicSlider", 0.65f); }},
                      {10, [](const Player& p) { p.mouse(SDL_MOUSEBUTTONUP, "MusicSlider", 0.65f); }},
                      {15, [](const Player& p) { p.finger(SDL_FINGERDOWN, 7, "EffectsSlider", 0.2f); }},
                      {16, [](const Player& p) { p.finger(SDL_FINGERUP, 7, "EffectsSlider", 0.2f); }},
                      {25, [](const Player& p) { p.mouse(SDL_MOUSEBUTTONDOWN, "BackButton", 0.5f); }},
                      {26, [](const Player& p) { p.mouse(SDL_MOUSEBUTTONUP, "BackButton", 0.5f); }}},
                     {"26 click BackButton"}}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace starhop::test
