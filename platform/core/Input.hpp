#pragma once
// One frame of player input, gathered from the window (touch, mouse, keyboard, controller) or from a
// recorded input file, and applied by the world at the start of the frame.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace starhop {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    long pointer = 0; // finger id; the mouse is -1
    float x = 0.0f;   // screen pixels, origin top-left
    float y = 0.0f;
};

struct InputFrame {
    std::vector<PointerEvent> pointers;
    // Horizontal control from keys or a controller stick, -1..1; kept from frame to frame by the caller.
    float axis = 0.0f;
    // Tags of the on-screen controls that keys, a controller or an input file pressed, in order;
    // each presses the active button carrying that tag. A paused game ignores them.
    std::vector<std::string> controlPresses;
    std::vector<std::string> clicks;                         // names of objects whose button is clicked
    std::vector<std::pair<std::string, float>> sliderValues; // slider object name, value
    bool toggleDebugOverlay = false;
    // The Back key of a phone (Escape on a desktop): each screen decides what going back means.
    int backPresses = 0;
    // The player left the game for a while (another window took the focus, the phone sent the game
    // to the background) or came back to it.
    bool focusLost = false;
    bool focusGained = false;
    // A key or a game controller was used: the player plays without touching the screen.
    bool keysUsed = false;
    // A replayed run asks for the draws of another seed from here on (World::drawFromSeed).
    std::optional<uint32_t> drawSeed;
};

} // namespace starhop
