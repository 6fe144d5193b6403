// Starhop on the desktop: the window game, the headless runner, the level checker and the scene list.
#include "app/Assets.hpp"
#include "app/CommandLine.hpp"
#include "app/HeadlessRun.hpp"
#include "app/LevelCheck.hpp"
#include "app/QuitSignal.hpp"
#include "app/WindowGame.hpp"
#include "platform/core/SceneLoader.hpp"

#include <cstdio>

using namespace starhop;

int main(int argc, char** argv) {
    ParsedOptions parsed = parseCommandLine(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "starhop: %s\n%s", parsed.error.c_str(), usageText());
        return 2;
    }
    const Options& options = *parsed.options;
    watchForQuitSignal();
    if (options.listScenes) {
        for (const auto& name : SceneLoader::sceneNames(assetsDirectory())) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (options.checkLevels) return runLevelCheck(options);
    if (options.headless) return runHeadless(options);

    static WindowGame game; // outlives main's stack so a browser scheduler could drive it too
    if (!game.start(options)) return 1;
    while (game.frame()) {
    }
    game.finish();
    return 0;
}
