#pragma once
// A level for the completion and leaving tests, played headless on the death tests' level (see
// FlowScene.hpp) with a result screen: three labels, three star pictures with their bursts, a banner
// that the completion shows, an in-level menu, objects cleared at the goal (a crate, a lamp and a
// pool of water) and the goal portal. The game-services platform is a fresh in-memory one with the
// player signed in, so a score report can be seen on its leaderboard.
#include "FlowScene.hpp"

#include "platform/services/GameServices.hpp"

#include <memory>
#include <optional>
#include <string>

namespace starhop::completiontest {

using flowtest::json;

constexpr Vec2 kGoal{12.0f, 0.6f};
constexpr Vec2 kLamp{6.0f, 2.0f};
constexpr Vec2 kPool{8.0f, 4.0f};
// The level's star times, short enough for quick runs.
constexpr float kThreeStarsBelow = 3.0f;
constexpr float kTwoStarsBelow = 4.5f;
// Where the level keeps its progress.
constexpr const char* kBestKey = "TestLevelBest";
constexpr const char* kAttemptsKey = "TestLevelJogadas";
constexpr const char* kRecordKey = "TestLevelStars";
constexpr const char* kCountKey = "TestLevelStarsCount";
constexpr const char* kBossMarkKey = "TestBossDone";
constexpr int kLevelIndex = 4;

// Progress stored before the level loads: a best time and an attempt count from earlier entries.
struct EarlierProgress {
    float bestTime = 0.0f;
    int attempts = 0;
};

class CompletionPlay {
public:
    CompletionPlay();

    flowtest::FlowScene& play() { return play_; }
    World& world() { return play_.world(); }
    Store& store() { return play_.world().store(); }

    // Loads the level under the scene name, after storing the earlier progress (when there is any).
    void load(const std::string& sceneName, EarlierProgress earlier = {});
    // Plays until the run clock reads runTime, then walks into the goal in the next frame, the one
    // that this returns.
    long finishAt(double runTime);
    void runUntil(long frame);

    // The stored int or float, or nothing when the key is missing.
    std::optional<int> storedInt(const std::string& key);
    std::optional<float> storedFloat(const std::string& key);
    // An object of the level by name, shown or hidden; nullptr once it is gone.
    GameObject* object(const std::string& name);
    std::string text(const std::string& objectName);
    // Sprite names of the three star pictures.
    std::vector<std::string> starPictures();
    // Which of the three bursts have played.
    std::vector<bool> burstsPlayed();
    // The signed-in player's best on the game's leaderboard, once the reports so far are carried out.
    std::optional<int64_t> reportedScore();
    std::string leaderboardId() const;

private:
    flowtest::FlowScene play_;
    std::unique_ptr<GameServices> services_;
};

} // namespace starhop::completiontest
