#pragma once
// The game in a window: one call runs one frame (events, the world's frame, drawing), so the desktop
// loop and a browser's scheduler can both drive it.
#include "app/CommandLine.hpp"
#include "app/InputScript.hpp"
#include "game/level/RunRecorder.hpp"
#include "platform/core/Input.hpp"
#include "platform/draw/DrawList.hpp"

#include <memory>
#include <optional>
#include <SDL.h>

namespace starhop {

class GameServices;
class World;

class WindowGame {
public:
    WindowGame();
    ~WindowGame();
    // Opens the window, the sound, the player's store and the game services, and loads the first
    // scene. False (with the reason on stderr) when the game cannot start.
    bool start(const Options& options);
    // Runs one frame; false once the player has closed the game.
    bool frame();
    // The application quit: scripts' quit steps, the store flushed, the recorded run written.
    void finish();
    // The running game, for tests that compare it with a replay.
    World& world() { return *world_; }
    // A host that calls frame() at its own pace (a browser's animation frames) asks for no waiting
    // inside the frame.
    void letHostPaceFrames() { hostPacesFrames_ = true; }
    // The host is about to stop giving us frames (a hidden browser tab, a closed page): the sound
    // stops now, the progress is written now, and the next frame pauses the level.
    void enterBackground();
    // The host gives frames again: the sound comes back with the next frame.
    void enterForeground();
    // What the last frame showed, for a host's tests to find the buttons a player would press.
    const draw::DrawList& lastDrawList() const { return drawList_; }
    // How many times the progress file has been written, so a host can copy it to its own storage.
    std::size_t storeWrites() const;

private:
    InputFrame gatherInput();
    void handleKey(const SDL_KeyboardEvent& key, InputFrame& input);
    float horizontalFromControls() const;
    void holdSoundWhileAway(const InputFrame& input);
    bool readReplay(const std::string& path);
    void addReplayedControls(InputFrame& input);
    void holdFrameRate(Uint64 frameStart);

    // Declared before the world so that it outlives every script that may still use it.
    std::unique_ptr<GameServices> services_;
    std::unique_ptr<World> world_;
    draw::DrawList drawList_;
    std::unique_ptr<RunRecorder> recorder_;
    Options options_;
    std::optional<InputScript> replay_; // --input: recorded controls played in the window
    SDL_GameController* controller_ = nullptr;
    bool running_ = false;
    bool hostPacesFrames_ = false;
    bool backgroundPending_ = false;
    bool foregroundPending_ = false;
    bool finished_ = false;
    Uint64 lastCounter_ = 0;
    Uint64 nextFrameAt_ = 0; // when the next frame is due (performance counter); 0: from the next one on
    float stickX_ = 0.0f;
    int shots_ = 0;
};

} // namespace starhop
