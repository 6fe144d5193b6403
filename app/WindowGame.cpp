#include "app/WindowGame.hpp"

#include "app/Assets.hpp"
#include "app/ControlKeys.hpp"
#include "app/GameServicesChoice.hpp"
#include "app/QuitSignal.hpp"
#include "app/RunLimits.hpp"
#include "app/SafeAreaSetting.hpp"
#include "app/StoreNotice.hpp"
#include "app/SystemEvents.hpp"
#include "game/GameScripts.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/SceneError.hpp"
#include "platform/core/World.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/store/StorePath.hpp"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace starhop {

namespace {
// A controller stick pushed this far counts as a full push, like the arrow keys.
constexpr float kStickPush = 0.5f;

// A window game plays new draws each launch unless a seed is asked for (to replay a run).
uint32_t freshSeed() {
    std::random_device entropy;
    return uint32_t(entropy() % (uint32_t(kLargestSeed) + 1u));
}
constexpr const char* kOptionsScene = "ConfigScene";

// The launch benchmark passes a pipe in STARHOP_FIRST_FRAME_FD and times the byte written to it.
void signalFirstFrame() {
    const char* fd = std::getenv("STARHOP_FIRST_FRAME_FD");
    if (!fd || !*fd) return;
    char byte = 1;
    if (::write(std::atoi(fd), &byte, 1) != 1) std::fprintf(stderr, "starhop: cannot signal the first frame\n");
}

std::unique_ptr<Store> openPlayerStore(const std::string& path) {
    if (auto store = Store::open(path)) return store;
    std::fprintf(stderr, "starhop: progress will not be saved this time (%s cannot be used)\n", path.c_str());
    return Store::openInMemory();
}
} // namespace

WindowGame::WindowGame() = default;

WindowGame::~WindowGame() {
    finish();
    world_.reset();
    if (controller_) SDL_GameControllerClose(controller_);
}

bool WindowGame::start(const Options& options) {
    options_ = options;
    registerGameScripts();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "starhop: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    std::string assets = assetsDirectory();
    if (!options.inputFile.empty() && !readReplay(options.inputFile)) return false;
    auto drawer = draw::openWindowDrawer("Starhop", {options.windowWidth, options.windowHeight}, assets);
    if (!drawer) return false;
    WorldSettings settings;
    settings.assetsDir = assets;
    settings.fixedFrameTime = options.frameTime;
    settings.safeArea = safeAreaFromEnvironment();
    // A replayed run plays at the frame time it was recorded with, so it takes the same path.
    if (replay_ && settings.fixedFrameTime <= 0.0)
        settings.fixedFrameTime = replay_->frameTime().value_or(kDefaultFrameTime);
    if (replay_) replay_->timeControlsBy(settings.fixedFrameTime);
    // On the desktop every frame lasts the 1/60 s that recorded runs and the leaderboard's replays
    // play at, so whatever the player plays replays to the same end (a best run the server verifies);
    // frame() keeps the frames to that pace. A host that paces the frames itself (a browser, whose
    // display may run at any rate) plays at the measured frame time.
    if (settings.fixedFrameTime <= 0.0 && !hostPacesFrames_) settings.fixedFrameTime = kDefaultFrameTime;
    // A replayed run draws what it drew when it was recorded.
    const std::optional<long> replaySeed = replay_ ? replay_->seed() : std::nullopt;
    settings.randomSeed = options.seed ? uint32_t(*options.seed) : replaySeed ? uint32_t(*replaySeed) : freshSeed();
    const std::string firstScene = options.scene.empty() ? kFirstScene : options.scene;
    if (!options.recordFile.empty()) {
        // A replay runs the same frames only when every frame lasts the same, recorded or replayed.
        if (settings.fixedFrameTime <= 0.0) settings.fixedFrameTime = kDefaultFrameTime;
        recorder_ = std::make_unique<RunRecorder>(firstScene, settings.fixedFrameTime, settings.randomSeed);
        std::fprintf(
            stderr,
            "starhop: recording the controls into %s, every frame %.6f s; O and L are off meanwhile\n",
            options.recordFile.c_str(), settings.fixedFrameTime);
    }
    const std::string storePath = options.storeFile.empty() ? defaultStorePath() : options.storeFile;
    std::unique_ptr<Store> store = openPlayerStore(storePath);
    // The player profile and the scores share the progress file; the store, opened first, has
    // already moved an unreadable file aside. When the store could not use the file, neither can the
    // scores: they live in memory with the rest. Activated now so the menu finds it when it opens.
    services_ = chooseGameServices(store->keepsProgress() ? openLocalGameServices(storePath)
                                                          : openInMemoryGameServices(),
                                   store->keepsProgress() ? storePath : "", *store, assets);
    services_->activate();
    world_ = std::make_unique<World>(settings, std::move(store), audio::AudioDevice::openSdl(), std::move(drawer));
    try {
        world_->loadSceneNow(firstScene);
    } catch (const SceneError& e) {
        std::fprintf(stderr, "starhop: %s\n", e.what());
        return false;
    }
    lastCounter_ = SDL_GetPerformanceCounter();
    running_ = true;
    return true;
}

bool WindowGame::readReplay(const std::string& path) {
    auto text = files::readText(path);
    if (!text) {
        std::fprintf(stderr, "starhop: cannot read the input file %s\n", path.c_str());
        return false;
    }
    try {
        replay_ = InputScript::parse(*text);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "starhop: %s: %s\n", path.c_str(), e.what());
        return false;
    }
    return true;
}

// The recorded controls play along with the live ones: a look at a recorded run can still be paused.
void WindowGame::addReplayedControls(InputFrame& input) {
    InputFrame recorded = replay_->frame(world_->frameCount() + 1);
    if (input.axis == 0.0f) input.axis = recorded.axis;
    input.controlPresses.insert(input.controlPresses.end(), recorded.controlPresses.begin(),
                                recorded.controlPresses.end());
    input.clicks.insert(input.clicks.end(), recorded.clicks.begin(), recorded.clicks.end());
    input.sliderValues.insert(input.sliderValues.end(), recorded.sliderValues.begin(),
                              recorded.sliderValues.end());
}

float WindowGame::horizontalFromControls() const {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    float axis = 0.0f;
    if (keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A]) axis -= 1.0f;
    if (keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D]) axis += 1.0f;
    if (axis == 0.0f && std::fabs(stickX_) >= kStickPush) axis = stickX_ > 0.0f ? 1.0f : -1.0f;
    return axis;
}

void WindowGame::handleKey(const SDL_KeyboardEvent& key, InputFrame& input) {
    if (key.repeat) return;
    if (const ControlButton* button = buttonForKey(key.keysym.sym)) {
        input.controlPresses.push_back(button->tag);
        return;
    }
    switch (key.keysym.sym) {
    case SDLK_F1: input.toggleDebugOverlay = true; break;
    // The shortcuts change scenes outside the controls, which a recorded run could not replay.
    case SDLK_o: if (!recorder_) world_->loadScene(kOptionsScene); break;
    case SDLK_l: if (!recorder_) world_->loadScene(kFirstScene); break;
    case SDLK_F12: {
        std::filesystem::create_directories("shots");
        std::string path = "shots/starhop-" + std::to_string(++shots_) + ".png";
        if (world_->drawer().saveScreenshot(path)) std::fprintf(stderr, "starhop: saved %s\n", path.c_str());
        break;
    }
    default: break;
    }
}

// The level's own pause (its menu) follows the focus through the world; the sound is held here,
// for every scene, menus included, so nothing plays on while the player is away.
void WindowGame::holdSoundWhileAway(const InputFrame& input) {
    if (input.focusLost) world_->audio().setPaused(true);
    else if (input.focusGained) world_->audio().setPaused(false);
}

InputFrame WindowGame::gatherInput() {
    InputFrame input;
    draw::ScreenSize screen = world_->drawer().screenSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (readSystemEvent(e, input)) continue;
        switch (e.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_KEYDOWN:
            input.keysUsed = true;
            handleKey(e.key, input);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            PointerEvent p;
            p.kind = e.type == SDL_FINGERDOWN   ? PointerEvent::Kind::Down
                     : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                              : PointerEvent::Kind::Move;
            p.pointer = long(e.tfinger.fingerId);
            p.x = e.tfinger.x * float(screen.width);
            p.y = e.tfinger.y * float(screen.height);
            input.pointers.push_back(p);
            break;
        }
        // The mouse plays one finger; touches also arrive as mouse events, which are skipped.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.pointers.push_back({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                          -1, float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                input.pointers.push_back({PointerEvent::Kind::Move, -1, float(e.motion.x), float(e.motion.y)});
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (!controller_) controller_ = SDL_GameControllerOpen(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            input.keysUsed = true;
            if (const ControlButton* button = buttonForControllerButton(e.cbutton.button))
                input.controlPresses.push_back(button->tag);
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) stickX_ = -1.0f;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) stickX_ = 1.0f;
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT || e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                stickX_ = 0.0f;
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = float(e.caxis.value) / 32767.0f;
            // A resting stick drifts a little; only a real push means the controller is in use.
            if (std::fabs(float(e.caxis.value) / 32767.0f) >= kStickPush) input.keysUsed = true;
            break;
        default: break;
        }
    }
    input.axis = horizontalFromControls();
    return input;
}

void WindowGame::enterBackground() {
    if (!world_) return;
    world_->audio().setPaused(true);
    world_->store().flush();
    backgroundPending_ = true;
    foregroundPending_ = false;
}

void WindowGame::enterForeground() {
    foregroundPending_ = true;
    // The time away is not play time: the next frame measures from now.
    lastCounter_ = SDL_GetPerformanceCounter();
    nextFrameAt_ = 0;
}

std::size_t WindowGame::storeWrites() const { return world_ ? world_->store().diskWrites() : 0; }

bool WindowGame::frame() {
    // Closing the window and the system's stop request both end the loop; main then calls finish().
    if (quitSignalled() || world_->quitRequested()) running_ = false;
    if (!running_) return false;
    InputFrame input = gatherInput();
    // Away and back between two frames: this frame pauses, the next one brings the sound back.
    if (backgroundPending_) {
        input.focusLost = true;
        backgroundPending_ = false;
    } else if (foregroundPending_) {
        input.focusGained = true;
        foregroundPending_ = false;
    }
    holdSoundWhileAway(input);
    if (replay_) addReplayedControls(input);
    Uint64 now = SDL_GetPerformanceCounter();
    double seconds = double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    try {
        world_->runFrame(seconds, input);
    } catch (const SceneError& e) {
        // A broken scene is refused before anything is replaced: the player stays where they are.
        std::fprintf(stderr, "starhop: %s\n", e.what());
    }
    if (recorder_) recorder_->frame(input, world_->pointerControls());
    // Answers to this frame's sign-in, score and leaderboard requests, for the scripts' next frame.
    services_->pump();
    world_->buildDrawList(drawList_);
    if (auto notice = storeNoticeText(world_->store())) addStoreNotice(drawList_, *notice, world_->drawer().screenSize());
    world_->drawer().draw(drawList_);
    if (world_->drawer().framesDrawn() == 1) signalFirstFrame();
    if (options_.frames >= 0 && world_->frameCount() >= options_.frames) running_ = false;
    if (!hostPacesFrames_) holdFrameRate(now);
    return running_;
}

// Frames start on a schedule of the target frame rate, kept however long the display's own wait
// (vsync at another rate) makes a frame, so that frames of a fixed frame time keep the game on the
// wall clock. A frame that ends late starts the schedule again rather than rushing the next ones.
void WindowGame::holdFrameRate(Uint64 frameStart) {
    if (world_->targetFrameRate <= 0) return;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 budget = frequency / Uint64(world_->targetFrameRate);
    nextFrameAt_ = (nextFrameAt_ == 0 ? frameStart : nextFrameAt_) + budget;
    const Uint64 done = SDL_GetPerformanceCounter();
    if (done >= nextFrameAt_) {
        nextFrameAt_ = done;
        return;
    }
    SDL_Delay(Uint32((nextFrameAt_ - done) * 1000 / frequency));
}

void WindowGame::finish() {
    if (finished_ || !world_) return;
    finished_ = true;
    if (!options_.screenshot.empty() && !world_->drawer().saveScreenshot(options_.screenshot))
        std::fprintf(stderr, "starhop: could not save the screenshot %s\n", options_.screenshot.c_str());
    world_->quit();
    if (recorder_ && recorder_->save(options_.recordFile))
        std::fprintf(stderr, "starhop: recorded run saved in %s\n", options_.recordFile.c_str());
}

} // namespace starhop
