#include "app/LevelReplay.hpp"

#include "app/InputScript.hpp"
#include "app/RunLimits.hpp"
#include "game/level/BossScenes.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/LevelOrder.hpp"
#include "game/level/StarAward.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/SceneError.hpp"
#include "platform/core/World.hpp"
#include "platform/services/GameServices.hpp"

#include <filesystem>
#include <regex>
#include <sstream>

namespace starhop {

namespace {
using nlohmann::json;

// However a run goes, it ends here: ten minutes of play.
constexpr double kLongestRunSeconds = 600.0;
// After the goal the result screen fills in and counts the stars; this covers its whole sequence.
constexpr double kResultScreenSeconds = 4.0;

std::string seconds(float value) {
    std::ostringstream out;
    out << value << " s";
    return out.str();
}

// A level named "LevelNN" keeps its progress under keys of its own name and fills entry NN of the
// star record: a copy of another level that kept the other's keys would share its best time.
void checkOwnKeys(const std::string& scene, const GameManager& level, std::vector<std::string>& problems) {
    static const std::regex ordinaryLevel("Level([0-9]{2})");
    std::smatch number;
    if (!std::regex_match(scene, number, ordinaryLevel)) return;
    const std::pair<const char*, const std::string*> keys[] = {{"nomeChave", &level.nomeChave},
                                                               {"nomeJogadas", &level.nomeJogadas},
                                                               {"StarsMenuName", &level.StarsMenuName},
                                                               {"starsCount", &level.starsCount}};
    const char* suffixes[] = {"Best", "Jogadas", "Stars", "StarsCount"};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        if (*keys[i].second != scene + suffixes[i])
            problems.push_back(std::string("GameManager.") + keys[i].first + " is \"" + *keys[i].second +
                               "\", not \"" + scene + suffixes[i] + "\"");
    const int index = std::stoi(number[1]) - 1;
    if (level.levelStarsInteiro != index)
        problems.push_back("GameManager.levelStarsInteiro is " + std::to_string(level.levelStarsInteiro) +
                           ", not " + std::to_string(index));
}

GameManager* levelController(World& world) {
    GameObject* controller = world.findWithTag("GameController");
    return controller ? controller->getComponent<GameManager>() : nullptr;
}

std::string fileStem(const std::string& nameOrPath) {
    return std::filesystem::path(nameOrPath).stem().string();
}

class Replay {
public:
    Replay(const std::string& assetsDir, const std::string& scene) : assetsDir_(assetsDir), scene_(scene) {}

    json run() {
        const std::string name = fileStem(scene_);
        json result = {{"scene", name}, {"level", false}};
        const bool runRead = readRecordedRun(name);
        // The run plays at the frame time it was recorded with.
        WorldSettings settings;
        settings.assetsDir = assetsDir_;
        settings.fixedFrameTime = frameTime_;
        // ...and draws what it drew when it was recorded, from the game clock it started at.
        settings.randomSeed = uint32_t(input_.seed().value_or(kDefaultSeed));
        settings.startClock = input_.startClock().value_or(0.0);
        result["seed"] = settings.randomSeed;
        world_ = std::make_unique<World>(settings, Store::openInMemory(), audio::AudioDevice::openSilent(),
                                         draw::openHeadlessDrawer());
        services_->activate();
        try {
            world_->loadSceneNow(scene_);
        } catch (const SceneError& e) {
            return refused(result, name, e.what());
        }
        GameManager* level = levelController(*world_);
        if (!level && !inLevelOrder(name)) return finish(result);
        result["level"] = true;
        if (!level) {
            problems_.push_back(
                "no level controller (an object tagged \"GameController\" with a GameManager)");
            return finish(result);
        }
        checkLevelData(name, *level);
        if (!runRead) problems_.push_back(runProblem_);
        if (problems_.empty()) playRecordedRun(name, result);
        return finish(result);
    }

private:
    // Reads assets/runs/NAME.txt; a level without a readable run fails, any other scene needs none.
    bool readRecordedRun(const std::string& name) {
        const std::string runFile = assetsDir_ + "/runs/" + name + ".txt";
        auto text = files::readText(runFile);
        if (!text) {
            runProblem_ = "no recorded run: " + runFile;
            return false;
        }
        try {
            input_ = InputScript::parse(*text);
        } catch (const std::runtime_error& e) {
            runProblem_ = runFile + ": " + e.what();
            return false;
        }
        frameTime_ = input_.frameTime().value_or(kRecordedRunFrameTime);
        input_.timeControlsBy(frameTime_);
        return true;
    }

    // What a level's file must say about itself before its run is worth playing.
    void checkLevelData(const std::string& name, const GameManager& level) {
        if (world_->activeSceneName() != name)
            problems_.push_back("the file names its scene \"" + world_->activeSceneName() +
                                "\"; a level is named by its file");
        checkOwnKeys(name, level, problems_);
        if (level.tempos_estrelas.size() < 2)
            problems_.push_back("GameManager.tempos_estrelas needs two star times");
    }

    json refused(json& result, const std::string& name, const std::string& message) {
        result["level"] = inLevelOrder(name);
        problems_.push_back(message);
        return finish(result);
    }

    json finish(json& result) {
        result["problems"] = problems_;
        result["ok"] = problems_.empty();
        return result;
    }

    void playRecordedRun(const std::string& name, json& result) {
        const long longest = long(kLongestRunSeconds / frameTime_);
        long frame = 0;
        bool finished = false;
        try {
            while (frame < longest && !finished) {
                world_->runFrame(frameTime_, input_.frame(++frame));
                services_->pump();
                if (world_->activeSceneName() != name) break;
                finished = Zorv_MovementPlayer::gameOver;
            }
            GameManager* level = levelController(*world_);
            result["finished"] = finished;
            result["frames"] = frame;
            result["deaths"] = GameManager::deaths;
            if (!finished || !level) {
                problems_.push_back(world_->activeSceneName() != name
                                        ? "the recorded run left the level for " + world_->activeSceneName()
                                        : "the recorded run does not reach the goal portal");
                return;
            }
            judgeTime(name, *level, result);
            playResultScreen(name, level->starsCount, result["stars"].get<int>());
        } catch (const SceneError& e) {
            problems_.push_back(std::string("while the run played: ") + e.what());
        }
    }

    // A boss level always gives three stars; any other level gives them under its first star time.
    // Either way the recorded run must beat that time, so a boss's star times say how long its
    // fight takes when played well, as a level's do.
    void judgeTime(const std::string& name, const GameManager& level, json& result) {
        const float time = level.runClock();
        result["time"] = time;
        const float threeStars = level.tempos_estrelas[0];
        const int stars = starsForBestTime(time, threeStars, level.tempos_estrelas[1]);
        result["stars"] = isBossScene(name) ? 3 : stars;
        if (stars < 3)
            problems_.push_back("the recorded run takes " + seconds(time) +
                                ", not under the three-star time " + seconds(threeStars));
    }

    // The level goes on to its result screen; the stars it stores must be the ones the run earned.
    void playResultScreen(const std::string& name, const std::string& starsKey, int stars) {
        const long frames = long(kResultScreenSeconds / frameTime_);
        for (long i = 0; i < frames && world_->activeSceneName() == name; ++i) {
            world_->runFrame(frameTime_, {});
            services_->pump();
        }
        if (isBossScene(name) || starsKey.empty()) return;
        Store& store = world_->store();
        const int stored = store.hasKey(starsKey) ? store.getInt(starsKey) : 0;
        if (stored != stars)
            problems_.push_back("the result screen stored " + std::to_string(stored) + " stars under \"" +
                                starsKey + "\", the run earned " + std::to_string(stars));
    }

    std::string assetsDir_;
    std::string scene_;
    InputScript input_;
    double frameTime_ = kRecordedRunFrameTime;
    std::string runProblem_;
    std::unique_ptr<GameServices> services_ = openInMemoryGameServices();
    std::unique_ptr<World> world_;
    std::vector<std::string> problems_;
};
} // namespace

json replayLevel(const std::string& assetsDir, const std::string& scene) {
    return Replay(assetsDir, scene).run();
}

} // namespace starhop
