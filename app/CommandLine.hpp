#pragma once
// What the player or a tool asked for on the command line.
#include <optional>
#include <string>

namespace starhop {

struct Options {
    bool headless = false;
    bool listScenes = false;
    bool checkLevels = false; // the level checker (see LevelCheck.hpp)
    std::string scene;      // empty: the game's first scene
    long frames = -1;       // headless default 600; in a window, quit after this many frames
    double frameTime = 0.0; // forced frame time; headless (and recording) default 1/60
    std::string inputFile;
    std::string storeFile;  // empty: headless uses a fresh store, the window the player's own
    std::string screenshot; // window: save the last frame here on quit
    std::string recordFile; // window: write the controls played here on quit, as an input file
    int windowWidth = 1280; // window: its size in pixels, to look at a phone's shape on a desktop
    int windowHeight = 720;
    std::optional<long> seed; // the random draws' seed; empty: the input file's, or (window) a fresh one
};

struct ParsedOptions {
    std::optional<Options> options;
    std::string error; // when options is empty
};

ParsedOptions parseCommandLine(int argc, const char* const* argv);
const char* usageText();

} // namespace starhop
