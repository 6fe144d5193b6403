/*
 * Builds the result-screen level as JSON, plays it to the goal and reads back what the completion
 * left in the scene, the store and the leaderboard. A test constructs CompletionPlay, which signs
 * the player in, then calls load, finishAt and runUntil in that order, since each continues from
 * the world the one before left. The frame number from finishAt is the base for later waits. The
 * readers look objects up afresh by name, so they report the state at the moment of the call.
 */
#include "CompletionLevel.hpp"

#include "SceneParts.hpp"

#include "game/level/GameManager.hpp"
#include "platform/core/ui/Image.hpp"
#include "platform/core/ui/Text.hpp"
#include "platform/services/Settings.hpp"

#include <stdexcept>

namespace starhop::completiontest {

using flowtest::marker;
using flowtest::triggerZone;

namespace {
// Starts with the unlit sprite, so a lit one can only come from the completion. The id serves the
// level's fields and the equal name serves the lookups by name.
json starPicture(int i) {
    std::string id = "star" + std::to_string(i);
    return {{"id", id}, {"name", id}, {"components", {{{"type", "Image"}, {"sprite", "star_dark"}}}}};
}

// Starts inactive; burstsPlayed takes being active as the sign that it has played.
json starBurst(int i) {
    std::string id = "burst" + std::to_string(i);
    return {{"id", id},
            {"name", id},
            {"active", false},
            {"components", {{{"type", "Image"}, {"sprite", "sparkle"}}}}};
}

// Works on its own copy, so the marker passed in is unchanged. The lamp and the pool need ids
// because objetos_gameOver lists them by id.
json withId(json object, const std::string& id) {
    object["id"] = id;
    return object;
}

json resultLevel(const std::string& sceneName) {
    // The keys and star times are the header's constants, so a test that stores or reads progress
    // uses the same ones as the level.
    json fields = {{"nomeChave", kBestKey},
                   {"nomeJogadas", kAttemptsKey},
                   {"StarsMenuName", kRecordKey},
                   {"starsCount", kCountKey},
                   {"bossChaveLevel", kBossMarkKey},
                   {"levelStarsInteiro", kLevelIndex},
                   {"tempos_estrelas", {kThreeStarsBelow, kTwoStarsBelow}},
                   {"best_texttmp", "best"},
                   {"current_texttmp", "current"},
                   {"deaths_texttmp", "deathCount"},
                   {"estrelas", {"star0", "star1", "star2"}},
                   {"stars_effect", {"burst0", "burst1", "burst2"}},
                   // The earned-star picture is the lit one, as in the shipped levels.
                   {"stardark", "star"},
                   {"star", "star_dark"},
                   {"gameOverAnimObject", "banner"},
                   {"gameMenu", "menu"},
                   {"objetos_gameOver", {"lamp", "pool"}},
                   {"particle_gameOver", "ClearBurst"},
                   {"gameOverEndSound", "fanfare"},
                   {"buttons", "click"},
                   {"transitionGameAnim", "fade"}};
    json banner = {{"id", "banner"},
                   {"name", "Banner"},
                   {"active", false},
                   {"components", {{{"type", "Animator"}, {"controller", "result_screen"}}}}};
    json fade = {
        {"id", "fade"}, {"name", "Fade"}, {"components", {{{"type", "Animator"}, {"controller", "fade"}}}}};
    json menu = {{"id", "menu"}, {"name", "Menu"}};
    std::vector<json> extras = {triggerZone("Goal", "Portal", kGoal.x, kGoal.y, 1, 2),
                                marker("Crate", "ObjectDestroy", 3.0f, 3.0f),
                                withId(marker("Lamp", "Untagged", kLamp.x, kLamp.y), "lamp"),
                                withId(marker("Pool", "Water", kPool.x, kPool.y), "pool"),
                                gametest::label("best"),
                                gametest::label("current"),
                                gametest::label("deathCount"),
                                banner,
                                fade,
                                menu};
    // These make the ids star0 to star2 and burst0 to burst2, which the lists estrelas and
    // stars_effect above must match.
    for (int i = 0; i < 3; ++i) {
        extras.push_back(starBurst(i));
        extras.push_back(starPicture(i));
    }
    return flowtest::flowLevel(sceneName, extras, fields);
}
} // namespace

// Signs in before any level is loaded, because a score is read back as the signed-in player's
// best. The sign-in result is ignored.
CompletionPlay::CompletionPlay() : services_(openInMemoryGameServices()) {
    services_->activate();
    services_->authenticate(false, [](bool) {});
    services_->pump();
}

void CompletionPlay::load(const std::string& sceneName, EarlierProgress earlier) {
    // With both values at zero nothing is written, so the keys stay missing as on a first attempt.
    // Otherwise both are written, even if one is zero.
    if (earlier.bestTime != 0.0f || earlier.attempts != 0) {
        store().setFloat(kBestKey, earlier.bestTime);
        store().setInt(kAttemptsKey, earlier.attempts);
    }
    play_.load(resultLevel(sceneName));
}

// For 2.5 the level plays framesIn(2.5) frames, then one more in which the character is at the
// goal, and the clock still reads 2.5.
long CompletionPlay::finishAt(double runTime) {
    // The clock stops in the frame the goal is reached, so it reads runTime after this many frames.
    play_.frames(play_.framesIn(runTime));
    play_.moveCharacterTo(kGoal);
    play_.frame();
    // The goal flag may already be cleared within this frame, once the sequence has taken the
    // request, so a vanished character also counts as having arrived. Only a cleared flag with the
    // character still present is a failure.
    if (!GameManager::gameover_booleana && play_.character())
        throw std::logic_error("the character did not reach the goal");
    return world().frameCount();
}

// Takes an absolute frame count of the world, not a number of frames to play: pass goal plus
// framesIn(1.5) for 1.5 s later. A frame already passed plays nothing.
void CompletionPlay::runUntil(long frame) {
    while (world().frameCount() < frame)
        play_.frame();
}

std::optional<int> CompletionPlay::storedInt(const std::string& key) {
    Store& s = play_.world().store();
    // Asked first so that a missing key is not confused with a stored zero.
    if (!s.hasKey(key)) return std::nullopt;
    return s.getInt(key);
}

std::optional<float> CompletionPlay::storedFloat(const std::string& key) {
    Store& s = play_.world().store();
    if (!s.hasKey(key)) return std::nullopt;
    return s.getFloat(key);
}

// Returns the first match. The world owns the object, so look it up again after playing frames
// instead of keeping the pointer.
GameObject* CompletionPlay::object(const std::string& name) {
    for (const auto& candidate : world().objects())
        if (candidate->name() == name) return candidate.get();
    return nullptr;
}

std::string CompletionPlay::text(const std::string& objectName) {
    GameObject* found = object(objectName);
    Text* label = found ? found->getComponent<Text>() : nullptr;
    // Throws so that a misspelt name cannot pass for an empty label, which the boss test expects.
    if (!label) throw std::logic_error("no label named " + objectName);
    return label->text;
}

std::vector<std::string> CompletionPlay::starPictures() {
    std::vector<std::string> sprites;
    for (int i = 0; i < 3; ++i) {
        GameObject* picture = object("star" + std::to_string(i));
        // A missing picture gives an empty name, so the result has three entries in star order
        // either way.
        sprites.push_back(picture ? picture->getComponent<Image>()->sprite.name : "");
    }
    return sprites;
}

std::vector<bool> CompletionPlay::burstsPlayed() {
    std::vector<bool> played;
    for (int i = 0; i < 3; ++i) {
        GameObject* burst = object("burst" + std::to_string(i));
        // A burst that is gone counts as not played, the same as one still hidden.
        played.push_back(burst && burst->activeSelf());
    }
    return played;
}

std::optional<int64_t> CompletionPlay::reportedScore() {
    // Reports wait until the services are pumped, so reading the best without this could miss the
    // latest one.
    services_->pump();
    return services_->localPlayerBest(leaderboardId());
}

std::string CompletionPlay::leaderboardId() const {
    return loadSettings(play_.assets().dir()).leaderboardId;
}

} // namespace starhop::completiontest
