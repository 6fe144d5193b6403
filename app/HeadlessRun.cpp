#include "app/HeadlessRun.hpp"

#include "app/Assets.hpp"
#include "app/GameServicesChoice.hpp"
#include "app/InputScript.hpp"
#include "app/QuitSignal.hpp"
#include "app/RunLimits.hpp"
#include "game/GameScripts.hpp"
#include "platform/core/EventLog.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/SceneError.hpp"
#include "platform/core/World.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Text.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/OpenAddress.hpp"

#include <cstdio>
#include <iostream>

namespace starhop {

namespace {
constexpr long kDefaultFrames = 600;
// A server replays each score before it answers, in about a second; a run waits no longer than this
// for the answers, and what has not gone by then stays queued in the store.
constexpr double kLongestReportWaitSeconds = 20.0;

nlohmann::json storeContents(Store& store) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& e : store.entries()) out[e.key] = e.isFloat ? nlohmann::json(e.floatValue) : nlohmann::json(e.intValue);
    return out;
}

nlohmann::json objectReport(GameObject& object) {
    Vec3 p = object.transform().position();
    nlohmann::json entry = {{"name", object.name()},
                            {"tag", object.tag()},
                            {"x", p.x},
                            {"y", p.y},
                            {"rotation", object.transform().planeAngleDegrees()},
                            {"active", object.activeInHierarchy()}};
    if (auto* body = object.getComponent<Rigidbody2D>()) {
        Vec2 v = body->velocity();
        entry["velocity"] = {{"x", v.x}, {"y", v.y}};
    }
    if (auto* animator = object.getComponent<Animator>())
        entry["animator"] = {{"state", animator->currentState()}, {"flags", animator->flags()}};
    if (auto* label = object.getComponent<Text>()) entry["text"] = label->text;
    return entry;
}
} // namespace

nlohmann::json headlessReport(World& world, long frames) {
    nlohmann::json report;
    report["scene"] = world.activeSceneName();
    report["frames"] = frames;
    report["clock"] = world.clock();
    report["seed"] = world.settings().randomSeed;
    nlohmann::json events = nlohmann::json::array();
    for (const auto& e : world.events().events()) {
        nlohmann::json entry = {{"frame", e.frame}, {"type", e.type}};
        for (auto& [key, value] : e.detail.items()) entry[key] = value;
        events.push_back(entry);
    }
    report["events"] = events;
    report["statics"] = StaticFields::instance().snapshot();
    report["store"] = storeContents(world.store());
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& object : world.objects())
        objects.push_back(objectReport(*object));
    report["objects"] = objects;
    return report;
}

int runHeadless(const Options& options) {
    registerGameScripts();
    InputScript input;
    if (!options.inputFile.empty()) {
        auto text = files::readText(options.inputFile);
        if (!text) {
            std::fprintf(stderr, "starhop: cannot read the input file %s\n", options.inputFile.c_str());
            return 2;
        }
        try {
            input = InputScript::parse(*text);
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "starhop: %s: %s\n", options.inputFile.c_str(), e.what());
            return 2;
        }
    }
    std::unique_ptr<Store> store = options.storeFile.empty() ? Store::openInMemory() : Store::open(options.storeFile);
    if (!store) {
        std::fprintf(stderr, "starhop: cannot use the store file %s\n", options.storeFile.c_str());
        return 1;
    }
    WorldSettings settings;
    settings.assetsDir = assetsDirectory();
    // The command line's frame time wins over the one a recorded run was made with.
    settings.fixedFrameTime =
        options.frameTime > 0.0 ? options.frameTime : input.frameTime().value_or(kDefaultFrameTime);
    input.timeControlsBy(settings.fixedFrameTime);
    // Likewise its seed wins over the recorded one; a run that names none still repeats.
    settings.randomSeed = uint32_t(options.seed.value_or(input.seed().value_or(kDefaultSeed)));
    settings.startClock = input.startClock().value_or(0.0);
    // The device's own sign-ins and scores of a headless run are forgotten with it, whatever store it
    // plays on; a run on a store file may play online, its token beside the file.
    std::unique_ptr<GameServices> services =
        chooseGameServices(openInMemoryGameServices(), options.storeFile, *store, settings.assetsDir);
    services->activate();
    World world(settings, std::move(store), audio::AudioDevice::openSilent(), draw::openHeadlessDrawer());
    world.events().enabled = true;
    // Store links pressed in a headless run are reported, not opened.
    setAddressDevice([&world](const std::string& address) {
        world.events().add(world.frameCount(), "open_address", {{"address", address}});
        return true;
    });
    long frames = options.frames >= 0 ? options.frames : input.frames().value_or(kDefaultFrames);
    long framesRun = 0;
    try {
        world.loadSceneNow(options.scene);
        // A stop request ends the run early; the quit steps and the report still follow.
        for (; framesRun < frames && !quitSignalled() && !world.quitRequested(); ++framesRun) {
            world.runFrame(settings.fixedFrameTime, input.frame(framesRun + 1));
            services->pump();
        }
        // Frames run far faster than a server answers: the scores of this run get their chance.
        services->finishReports(kLongestReportWaitSeconds);
    } catch (const SceneError& e) {
        setAddressDevice({});
        std::fprintf(stderr, "starhop: %s\n", e.what());
        return 1;
    }
    // The report shows the level as its last frame left it; quitting afterwards runs the scripts'
    // quit steps (an unfinished first attempt is not counted) and writes the store.
    nlohmann::json report = headlessReport(world, framesRun);
    world.quit();
    setAddressDevice({});
    // Names come from files and the store as bytes; any that are not UTF-8 show U+FFFD where the
    // broken bytes were rather than stop the report.
    std::cout << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    // The run itself went through, but a player's progress that never reached the disk is a failure.
    if (world.store().savingFails()) {
        std::fprintf(stderr, "starhop: the progress of this run could not be saved to %s\n", options.storeFile.c_str());
        return 1;
    }
    return 0;
}

} // namespace starhop
