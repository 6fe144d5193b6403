#include "app/LevelCheck.hpp"

#include "app/Assets.hpp"
#include "app/LevelReplay.hpp"
#include "game/GameScripts.hpp"
#include "game/level/LevelOrder.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/SceneLoader.hpp"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace starhop {

namespace {
using nlohmann::json;

// The machine is shared with other work; four replays at once take most of the wall time off the
// whole check without taking it over.
constexpr std::size_t kChecksAtOnce = 4;

json failedCheck(const std::string& scene, const std::string& problem) {
    return {{"scene", scene}, {"level", true}, {"ok", false}, {"problems", {problem}}};
}

// The entry as a reader looks for it: which level, how its run went, then the verdict.
nlohmann::ordered_json inReadingOrder(const json& result) {
    nlohmann::ordered_json entry;
    for (const char* key :
         {"scene", "seed", "finished", "time", "stars", "deaths", "frames", "ok", "problems"})
        if (result.contains(key)) entry[key] = result[key];
    return entry;
}

// A scene being checked in a child process of its own.
struct RunningCheck {
    std::string scene;
    pid_t child = -1;
    int channel = -1; // the reading end of the pipe its result comes back on
};

// Starts the replay of the scene in a child process.
RunningCheck startCheck(const std::string& assetsDir, const std::string& scene) {
    int channel[2];
    if (::pipe(channel) != 0) return {scene};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return {scene};
    }
    if (child == 0) {
        ::close(channel[0]);
        // Stdout carries the one report: whatever a level prints goes to stderr instead.
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        // A problem may quote a file's own bytes, and the scene's name is the caller's: any that are
        // not UTF-8 show as U+FFFD rather than stop the check.
        const std::string result =
            replayLevel(assetsDir, scene).dump(-1, ' ', false, json::error_handler_t::replace);
        std::size_t written = 0;
        while (written < result.size()) {
            const ssize_t n = ::write(channel[1], result.data() + written, result.size() - written);
            if (n <= 0) ::_exit(1);
            written += std::size_t(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    return {scene, child, channel[0]};
}

// Reads back the result of a check and waits for its child to end.
json finishCheck(const RunningCheck& check) {
    if (check.child < 0) return failedCheck(check.scene, "cannot start the check");
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(check.channel, buffer, sizeof buffer)) > 0)
        text.append(buffer, std::size_t(n));
    ::close(check.channel);
    int status = 0;
    ::waitpid(check.child, &status, 0);
    if (WIFSIGNALED(status))
        return failedCheck(check.scene,
                           "the check crashed (signal " + std::to_string(WTERMSIG(status)) + ")");
    json result = json::parse(text, nullptr, false);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.is_discarded())
        return failedCheck(check.scene, "the check stopped without a result");
    return result;
}

// Every child would otherwise synthesise the same sounds again, the music tracks most of all (a
// tenth of a second each, the greater part of a level's check): rendered once here, before the
// first fork, they reach every child in the memory it starts with.
void renderSoundsOnce(const std::string& assetsDir) {
    const std::filesystem::path soundsDir = std::filesystem::path(assetsDir) / "sounds";
    std::error_code error;
    auto silent = audio::AudioDevice::openSilent();
    for (const auto& entry : std::filesystem::directory_iterator(soundsDir, error))
        if (entry.path().extension() == ".json")
            silent->load(soundsDir.string(), entry.path().stem().string());
}

// The levels in the game's order first, then every other scene by name.
std::vector<std::string> scenesToCheck(const Options& options, const std::string& assetsDir) {
    if (!options.scene.empty()) return {options.scene};
    std::vector<std::string> scenes = SceneLoader::sceneNames(assetsDir);
    const auto& order = levelOrder();
    auto rank = [&](const std::string& scene) {
        return std::size_t(std::find(order.begin(), order.end(), scene) - order.begin());
    };
    std::stable_sort(scenes.begin(), scenes.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    return scenes;
}
} // namespace

int runLevelCheck(const Options& options) {
    registerGameScripts();
    const std::string assetsDir = assetsDirectory();
    renderSoundsOnce(assetsDir);
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    nlohmann::ordered_json refused = nlohmann::ordered_json::array();
    bool allPassed = true;
    // Levels are checked a few at a time, each in its own process, and reported in the game's order.
    const std::vector<std::string> scenes = scenesToCheck(options, assetsDir);
    std::deque<RunningCheck> running;
    std::size_t next = 0;
    for (std::size_t reported = 0; reported < scenes.size(); ++reported) {
        while (next < scenes.size() && running.size() < kChecksAtOnce)
            running.push_back(startCheck(assetsDir, scenes[next++]));
        json result = finishCheck(running.front());
        running.pop_front();
        const bool ok = result.value("ok", false);
        allPassed = allPassed && ok;
        const bool level = result.value("level", false);
        if (level)
            levels.push_back(inReadingOrder(result));
        else if (!ok)
            refused.push_back(inReadingOrder(result));
    }
    nlohmann::ordered_json report;
    report["levels"] = levels;
    report["refused"] = refused;
    std::cout << report.dump(2, ' ', false, json::error_handler_t::replace) << std::endl;
    return allPassed ? 0 : 1;
}

} // namespace starhop
