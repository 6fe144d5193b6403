// The signs that teach the moves in the first levels: worded for the touch controls, or for the keys
// while the player plays with keys or a controller; and a level plays exactly the same with them as
// without them.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "app/InputScript.hpp"
#include "app/LevelReplay.hpp"
#include "app/RunLimits.hpp"
#include "game/GameScripts.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/ui/WorldText.hpp"
#include "platform/store/Store.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>

namespace starhop::gametest {
namespace {

// Builds one sign two units above the world's origin, carrying both wordings, for the two tests
// that play a made-up scene. The wordings differ, so the text read back tells which one was
// chosen. The replay test further down builds no sign: it works on the shipped levels, where it
// recognises signs by the same template name.
json sign() {
    json words = {{"type", "TutorialSign"},
                  {"touchText", "Tap the arrow button to jump"},
                  {"keysText", "Space to jump"}};
    // json::array states that the components are a list of one; bare braces around a single json
    // value may be taken as a copy of that value instead.
    return {
        {"name", "Sign"}, {"template", "Sign"}, {"position", {0, 2}}, {"components", json::array({words})}};
}

TEST(TutorialSign, FollowsTheControlsInUse) {
    GamePlay play;
    play.load(scene("Level01", {sign()}));
    play.frame();
    auto text = [&] { return play.world().findByName("Sign")->getComponent<WorldText>()->text; };
    EXPECT_EQ(text(), "Tap the arrow button to jump");
    InputFrame key;
    key.keysUsed = true;
    play.frame(key);
    EXPECT_EQ(text(), "Space to jump");
    // A frame without input must keep the last wording; a sign that looked only at the current
    // frame's keysUsed would fall back to the touch text here.
    play.frame();
    EXPECT_EQ(text(), "Space to jump");
    InputFrame touch;
    touch.pointers.push_back({PointerEvent::Kind::Down, 3, 640.0f, 100.0f});
    play.frame(touch);
    EXPECT_EQ(text(), "Tap the arrow button to jump");
}

TEST(TutorialSign, StandsInTheWorldUnderTheScreensControls) {
    GamePlay play;
    // orthographicSize is half the height of the view, so 6 makes twelve units fill the screen.
    // With the camera at height 0 and the sign at 2, the expected offset is 2 * 720 / 12 = 120
    // pixels.
    play.load(scene("Level01", {sign(),
                                controls(),
                                {{"name", "MainCamera"},
                                 {"tag", "MainCamera"},
                                 {"position", {0, 0, -10}},
                                 {"components", {{{"type", "Camera"}, {"orthographicSize", 6}}}}}}));
    play.frame();
    draw::DrawList list;
    play.world().buildDrawList(list);
    const auto at = std::find_if(list.ui.begin(), list.ui.end(), [](const draw::UiItem& i) {
        return i.kind == draw::UiItem::Kind::Text && i.text == "Tap the arrow button to jump";
    });
    // An ASSERT, because the iterator is dereferenced right after it.
    ASSERT_NE(at, list.ui.end());
    // Two units above the camera's centre on a 720-pixel screen showing twelve: 120 pixels up.
    EXPECT_NEAR(at->y + at->height / 2, 360.0f - 120.0f, 0.5f);
    const auto firstControl = std::find_if(list.ui.begin(), list.ui.end(),
                                           [](const draw::UiItem& i) { return i.sprite == "joystick_base"; });
    // Place in the list stands for drawing order: the sign's text has to come before the
    // joystick's base for the controls to lie over it.
    EXPECT_LT(at, firstControl);
}

// Each level's recorded run, replayed on the shipped level and on a copy without its signs: the
// character takes the same path to the same end, frame for frame.
class SignsLeaveTheRun : public testing::TestWithParam<const char*> {};

// A fresh world for one replay. The frame time, seed and input are the same for both replays, so
// the scene file is the one thing that differs between them.
struct Replay {
    explicit Replay(const std::string& sceneFile, const InputScript& run, double frameTime) {
        registerGameScripts();
        // Script state held in statics, such as gameOver, outlives a World. If gameOver were still
        // true from the first replay, the second one's loop would end before its first frame.
        StaticFields::instance().resetAll();
        WorldSettings settings;
        settings.assetsDir = STARHOP_ASSETS_DIR;
        settings.fixedFrameTime = frameTime;
        settings.randomSeed = uint32_t(run.seed().value_or(kDefaultSeed));
        // The store in memory keeps progress made in one replay from reaching the other.
        world = std::make_unique<World>(settings, Store::openInMemory(), audio::AudioDevice::openSilent(),
                                        draw::openHeadlessDrawer());
        world->loadSceneNow(sceneFile);
    }
    std::unique_ptr<World> world;
};

TEST_P(SignsLeaveTheRun, ThePathIsTheSameWithoutThem) {
    const std::string level = GetParam();
    const std::string assets = STARHOP_ASSETS_DIR;
    json file = json::parse(*files::readText(assets + "/scenes/" + level + ".json"));
    json kept = json::array();
    // Objects without a template count as "" and stay, and the order of the kept objects is
    // unchanged.
    for (const json& object : file["objects"])
        if (object.value("template", "") != "Sign") kept.push_back(object);
    // With no sign removed, the level would be compared with itself and the test would prove
    // nothing.
    ASSERT_LT(kept.size(), file["objects"].size()) << level << " teaches nothing";
    file["objects"] = kept;
    // The process id and a random number keep test processes running side by side out of each
    // other's folder.
    std::random_device entropy;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("starhop-signs-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
    std::filesystem::create_directories(folder);
    const std::string bare = (folder / (level + ".json")).string();
    // The stream is a temporary, closed at the end of this statement, so the copy is completely
    // written before a replay loads it.
    std::ofstream(bare) << file.dump();

    InputScript run = InputScript::parse(*files::readText(assets + "/runs/" + level + ".txt"));
    const double frameTime = run.frameTime().value_or(kRecordedRunFrameTime);
    run.timeControlsBy(frameTime);
    // A run that names no length is capped at sixty seconds of play: a frame time of 0.02 gives
    // 3000 frames.
    const long frames = run.frames().value_or(long(60.0 / frameTime));
    std::vector<std::pair<float, float>> withSigns, without;
    bool finishedWith = false;
    // The shipped level goes first, since its ending is what the bare copy's ending is checked
    // against.
    for (auto* path : {&withSigns, &without}) {
        Replay replay(path == &withSigns ? level : bare, run, frameTime);
        // Frames count from 1. Stopping at gameOver makes each path's length the number of the
        // frame on which the run ended.
        for (long f = 1; f <= frames && !Zorv_MovementPlayer::gameOver; ++f) {
            replay.world->runFrame(frameTime, run.frame(f));
            GameObject* player = replay.world->findWithTag("Player");
            // A frame without a player still adds an entry, so index i means frame i + 1 in both
            // paths.
            path->emplace_back(player ? player->transform().position().x : NAN,
                               player ? player->transform().position().y : NAN);
        }
        if (path == &withSigns)
            finishedWith = Zorv_MovementPlayer::gameOver;
        else
            EXPECT_EQ(Zorv_MovementPlayer::gameOver, finishedWith);
    }
    // Cleaned up before the ASSERTs below, which leave the test when they fail.
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(finishedWith) << level;
    ASSERT_EQ(withSigns.size(), without.size()) << level << ": the run ends on another frame";
    for (std::size_t i = 0; i < withSigns.size(); ++i) {
        // NaN never equals NaN, so a frame where both replays lack the player has to be skipped.
        // If just one lacks it, the comparison below fails, as it should.
        if (std::isnan(withSigns[i].first) && std::isnan(without[i].first)) continue;
        ASSERT_EQ(withSigns[i], without[i]) << level << " frame " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, SignsLeaveTheRun, testing::Values("Level01", "Level02", "Level03"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace starhop::gametest
