// Starhop in a browser: the same window game, its frames driven by the page's scheduler, its
// progress file kept in the browser's own storage.
#include "app/CommandLine.hpp"
#include "app/WindowGame.hpp"
#include "platform/core/World.hpp"
#include "platform/draw/Drawer.hpp"

#include <cstdio>
#include <cstdlib>
#include <emscripten.h>
#include <nlohmann/json.hpp>
#include <string>

using namespace starhop;

namespace {
// The folder the page mounts on the browser's persistent storage (see pre.js).
constexpr const char* kSaveFolder = "/save";

WindowGame game;
bool started = false;
std::size_t writesCopied = 0;
long sceneId = -1;
long sceneStartFrame = 0; // the frames run before the active scene's first one
// A test's hold: the page stops calling frames once this scene has run this many, until resumed.
std::string holdScene;
long holdFrame = -1;
bool holding = false;

// Copies the progress file to the browser's storage once the store has written it.
void keepWrites() {
    if (game.storeWrites() == writesCopied) return;
    writesCopied = game.storeWrites();
    EM_ASM(Module.starhopKeepSaves(););
}

void noteSceneLoads() {
    if (game.world().activeSceneId() == sceneId) return;
    sceneId = game.world().activeSceneId();
    sceneStartFrame = game.world().frameCount();
}

long sceneFrames() { return game.world().frameCount() - sceneStartFrame; }

void holdIfAsked() {
    if (holdFrame < 0 || game.world().activeSceneName() != holdScene || sceneFrames() != holdFrame) return;
    holdFrame = -1;
    holding = true;
    emscripten_pause_main_loop();
}

void runFrame() {
    const bool goesOn = game.frame();
    noteSceneLoads();
    holdIfAsked();
    if (!goesOn) {
        game.finish();
        keepWrites();
        emscripten_cancel_main_loop();
        EM_ASM(Module.starhopStopped(););
        return;
    }
    keepWrites();
}
} // namespace

extern "C" {
// The page went to the background or is being closed: sound off, progress written and kept.
EMSCRIPTEN_KEEPALIVE void starhop_page_hidden() {
    if (!started) return;
    game.enterBackground();
    keepWrites();
}
EMSCRIPTEN_KEEPALIVE void starhop_page_shown() {
    if (started) game.enterForeground();
}
// The frames the game has run (0 before it starts), for the page's tests.
EMSCRIPTEN_KEEPALIVE long starhop_frames() { return started ? game.world().frameCount() : 0; }
// The active scene and the frames it has run, so a test plays a recorded run at its frames.
EMSCRIPTEN_KEEPALIVE const char* starhop_scene() { return started ? game.world().activeSceneName().c_str() : ""; }
EMSCRIPTEN_KEEPALIVE long starhop_scene_frames() { return started ? sceneFrames() : 0; }
// Holds the game once SCENE has run FRAMES frames (0: as it opens), so a test hands the next frame
// its touches exactly as a recorded run has them; starhop_resume lets it go on.
EMSCRIPTEN_KEEPALIVE void starhop_hold(const char* scene, long frames) {
    holdScene = scene;
    holdFrame = frames;
}
EMSCRIPTEN_KEEPALIVE int starhop_holding() { return holding ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void starhop_resume() {
    if (!holding) return;
    holding = false;
    emscripten_resume_main_loop();
}
// The screen elements of the last frame as JSON (texts and pictures with their rectangles in the
// canvas's pixels, and the canvas size), so the page's tests press what a player sees.
EMSCRIPTEN_KEEPALIVE const char* starhop_screen_items() {
    static std::string json;
    nlohmann::json items = nlohmann::json::array();
    if (started) {
        for (const draw::UiItem& item : game.lastDrawList().ui) {
            items.push_back({{"text", item.text}, {"sprite", item.sprite}, {"x", item.x}, {"y", item.y},
                             {"width", item.width}, {"height", item.height}});
        }
    }
    const draw::ScreenSize screen = started ? game.world().drawer().screenSize() : draw::ScreenSize{};
    json = nlohmann::json{{"width", screen.width}, {"height", screen.height}, {"items", items}}.dump();
    return json.c_str();
}
}

int main(int argc, char** argv) {
    ParsedOptions parsed = parseCommandLine(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "starhop: %s\n", parsed.error.c_str());
        return 2;
    }
    setenv("XDG_DATA_HOME", kSaveFolder, 1);
    game.letHostPaceFrames();
    if (!game.start(*parsed.options)) return 1;
    started = true;
    noteSceneLoads();
    // A page can ask for frames on a timer (headless browsers run few animation frames).
    const int framesPerSecond = EM_ASM_INT(return Module.starhopTimerFrames ? 60 : 0;);
    emscripten_set_main_loop(runFrame, framesPerSecond, 0);
    return 0;
}
